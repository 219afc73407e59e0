/*
 * Follows each pointer from sample to sample and sends the UI objects under it their events.
 * `Handle` moves the pointer, then drags, then hovers, and only then treats a press or release,
 * because these rely on the position and hovered object being current. `Lift` ends a press or
 * drag, and `Forget` also ends the hover and drops the pointer.
 */
#include "engine/ui/UiPointers.h"

#include <utility>

#include "engine/platform/Cursor.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiHandlers.h"

namespace Engine {
namespace {

/// How far a press on a button may wander, as a share of the screen's height, before it scrolls the list instead.
constexpr float dragThreshold = 0.015f;

// Starts with the object itself and climbs through its parents; null when none of them has the
// handler.
template <class Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
    while (object && !HasHandler<Handler>(*object)) object = object->Parent();
    return object;
}

}  // namespace

void UiPointers::Update() {
    constexpr int mouse = PointerSample::mouseId;
    // A locked mouse steers the game and points at nothing.
    const bool mouseIsLocked = Cursor::IsLocked();
    for (const PointerSample& sample : Input::Pointers()) {
        if (sample.id != mouse || !mouseIsLocked) Handle(sample);
    }
    // Checked first because indexing the map would create a mouse that has not sent a sample yet.
    if (!pointers.contains(mouse)) return;
    if (mouseIsLocked) {
        Forget(mouse);
    } else {
        // Things also move under a mouse that lies still.
        Hover(mouse, Ui::HitTest(pointers[mouse].position));
    }
}

void UiPointers::Handle(const PointerSample& sample) {
    using enum PointerSample::Kind;
    const int id = sample.id;
    if (sample.kind == Cancel) return Forget(id);
    // Ends a press that is still held under this id, without a click, before the new one begins.
    if (sample.kind == Down) Lift(id, false);

    Pointer& pointer = pointers[id];
    // The new position is stored before `Drag` runs, which reads it from the pointer.
    Drag(id, sample.position - std::exchange(pointer.position, sample.position));
    const Ref<SceneObject> hit = Ui::HitTest(sample.position);
    Hover(id, hit);

    if (sample.kind == Down) {
        pointer.pressPosition = sample.position;
        pointer.pressed = pointer.hovered;
        pointer.dragged = NearestWith<IDragHandler>(hit);
        SendUiEvent(pointer.pressed, &IPointerHandler::OnPointerDown, PointerEvent{id, sample.position});
    } else if (sample.kind == Up) {
        Lift(id, true);
        // A lifted finger no longer points at anything, while the mouse goes on hovering.
        if (id != PointerSample::mouseId) Forget(id);
    } else if (sample.kind == Scroll) {
        SendUiEvent(NearestWith<IDragHandler>(hit), &IDragHandler::OnScroll,
                    PointerEvent{id, sample.position, sample.scroll});
    }
}

void UiPointers::Hover(int id, Ref<SceneObject> hit) {
    Pointer& pointer = pointers[id];
    const Ref<SceneObject> target = NearestWith<IPointerHandler>(hit);
    if (target == pointer.hovered) return;
    const PointerEvent event{id, pointer.position};
    SendUiEvent(std::exchange(pointer.hovered, target), &IPointerHandler::OnPointerExit, event);
    SendUiEvent(target, &IPointerHandler::OnPointerEnter, event);
}

void UiPointers::Drag(int id, Vec2 delta) {
    Pointer& pointer = pointers[id];
    if (!pointer.dragged || delta == Vec2(0)) return;
    if (!pointer.isDragging) {
        delta = pointer.position - pointer.pressPosition;
        // A button inside a list holds the drag back until the pointer has strayed far enough,
        // 16.2 pixels on a screen 1080 high. Then the button is released and forgotten, so lifting
        // won't click it. The first `OnDrag` carries the whole way since the press.
        if (pointer.pressed && pointer.pressed != pointer.dragged) {
            if (Length(delta) < dragThreshold * static_cast<float>(Screen::Size().y)) return;
            SendUiEvent(std::exchange(pointer.pressed, nullptr), &IPointerHandler::OnPointerUp,
                        PointerEvent{id, pointer.position});
        }
        pointer.isDragging = true;
        SendUiEvent(pointer.dragged, &IDragHandler::OnBeginDrag, PointerEvent{id, pointer.pressPosition});
    }
    SendUiEvent(pointer.dragged, &IDragHandler::OnDrag, PointerEvent{id, pointer.position, delta});
}

// The pointer's fields are cleared before any event goes out. A click needs the release to be over
// the object that was pressed, and comes after its `OnPointerUp`.
void UiPointers::Lift(int id, bool mayClick) {
    Pointer& pointer = pointers[id];
    const PointerEvent event{id, pointer.position};
    const Ref<SceneObject> pressed = std::exchange(pointer.pressed, nullptr);
    const Ref<SceneObject> dragged = std::exchange(pointer.dragged, nullptr);
    SendUiEvent(pressed, &IPointerHandler::OnPointerUp, event);
    if (mayClick && pressed == pointer.hovered) SendUiEvent(pressed, &IPointerHandler::OnPointerClick, event);
    if (std::exchange(pointer.isDragging, false)) SendUiEvent(dragged, &IDragHandler::OnEndDrag, event);
}

void UiPointers::Forget(int id) {
    Lift(id, false);
    Hover(id, nullptr);
    // Comes last, since `Lift` and `Hover` look the pointer up by id and would create it again.
    pointers.erase(id);
}

}  // namespace Engine
