/*
 * Turns keys, gamepad and shortcuts into selection and UI events. Each Update first lets a pointer
 * press hide the selection and drops one that is inactive, then tries the shortcuts, and last
 * reads the step and the submit. Before either is sent, Settle makes sure that a usable control is
 * selected. Update does not call Step, which is the geometric search for a neighbour.
 */
#include "engine/ui/UiSelection.h"

#include <utility>

#include "engine/core/AppLocal.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiButton.h"

namespace Engine {
namespace {

constexpr float firstRepeatSeconds = 0.45f;
constexpr float repeatSeconds = 0.12f;

UiLayout LayOut() {
    return AppLocal<CanvasSystem>().LayOut();
}

bool CanSelect(const UiLayout& layout, const UiNode& node) {
    const auto control = node.object ? node.object->GetComponent<UiSelectable>() : nullptr;
    return control && control->navigable && layout.IsUsable(node);
}

/// From a stick's lean, y up, to one step on the canvas, y down.
Vec2 ToStep(Vec2 lean) {
    if (Length(lean) < 0.5f) return {0, 0};
    // The larger axis wins and a tie goes to the vertical: a lean of (0.6, 0.7) becomes (0, -1),
    // one step up.
    return std::abs(lean.x) > std::abs(lean.y) ? Vec2(glm::sign(lean.x), 0) : Vec2(0, -glm::sign(lean.y));
}

}  // namespace

void UiSelection::Select(Ref<SceneObject> object) {
    if (object == selected) return;
    // The new selection is stored before OnDeselect goes out, so a handler that asks for
    // Selected() already gets the new object.
    SendUiEvent(std::exchange(selected, object), &ISelectHandler::OnDeselect);
    SendUiEvent(object, &ISelectHandler::OnSelect);
}

void UiSelection::Step(const UiLayout& layout, SceneObject& from, Vec2 direction) {
    const UiNode* start = layout.Find(from);
    if (!start) return;
    const UiBox startBox = start->transform.ScreenBounds(start->size);
    const Vec2 across(std::abs(direction.y), std::abs(direction.x));

    Ref<SceneObject> best;
    float bestCost = INFINITY;
    for (const UiNode& node : layout.Nodes()) {
        const Vec2 offset = node.transform.origin - start->transform.origin;
        // A negative size becomes the distance between the boxes on that axis, and a positive one
        // becomes zero.
        const Vec2 gap = glm::max(-node.transform.ScreenBounds(node.size).Within(startBox).Size(), 0.0f);
        const float ahead = glm::dot(offset, direction);
        // What is in line comes before what is merely near.
        const float cost = ahead + 3 * glm::dot(gap, across) + 0.1f * glm::dot(glm::abs(offset), across);
        // Going right from a box 100 wide, an origin less than 50 ahead is passed over. A node 200
        // ahead and exactly in line costs 200, and beats one 120 ahead with a gap of 40 and an
        // offset of 80 across, which costs 120 + 120 + 8 = 248. On a tie the earlier node stays.
        if (ahead < glm::dot(startBox.Size(), glm::abs(direction)) / 2 || cost >= bestCost) continue;
        if (!CanSelect(layout, node)) continue;
        best = node.object;
        bestCost = cost;
    }
    if (!best) return;
    Select(best);
    if (const auto list = best->GetComponentInParents<ScrollView>()) list->Reveal(*best);
}

void UiSelection::Settle(const UiLayout& layout) {
    const UiNode* current = selected ? layout.Find(*selected) : nullptr;
    if (current && CanSelect(layout, *current)) return;

    Ref<SceneObject> choice;
    for (const UiNode& node : layout.Nodes()) {
        // The first usable control is the fallback, and each preferred one replaces the choice, so
        // the last preferred wins. With none usable the selection becomes empty.
        if (CanSelect(layout, node) && (!choice || node.object->GetComponent<UiSelectable>()->preferred))
            choice = node.object;
    }
    Select(choice);
}

void UiSelection::Update(InputActionAsset& actions) {
    for (const PointerSample& sample : Input::Pointers()) isShown &= sample.kind != PointerSample::Kind::Down;
    // A screen that comes back starts afresh, not on whichever button left it.
    if (selected && !selected->IsActive()) Select(nullptr);
    PressShortcuts(actions);

    const InputAction* navigate = actions.FindAction("UI/Navigate");
    const InputAction* submit = actions.FindAction("UI/Submit");
    const Vec2 step = navigate ? TakeStep(ToStep(navigate->PeakThisFrame()), ToStep(navigate->ReadVec2())) : Vec2(0);
    const bool submitted = submit && submit->WasPerformedThisFrame();
    // The canvas is laid out for navigation only in frames that need it, so an unusable selection
    // may stay until the next key.
    if (step == Vec2(0) && !submitted) return;

    Settle(LayOut());
    if (!selected) return;
    // The first arrow only shows where the selection is.
    if (std::exchange(isShown, true) && step != Vec2(0)) SendUiEvent(selected, &ISelectHandler::OnMove, step);
    // A submit acts even if the selection was hidden, and goes to whatever a move in this frame
    // has left selected.
    if (submitted) SendUiEvent(selected, &ISelectHandler::OnSubmit);
}

Vec2 UiSelection::TakeStep(Vec2 pressed, Vec2 held) {
    const Vec2 before = std::exchange(heldDirection, held);
    untilRepeat -= Time::UnscaledDelta();
    if (pressed != Vec2(0) && pressed != before) {
        // A new direction steps at once and restarts the long wait. When held, it steps again
        // after 0.45 s and then about every 0.12 s.
        untilRepeat = firstRepeatSeconds;
        return pressed;
    }
    if (untilRepeat > 0) return {0, 0};
    untilRepeat = repeatSeconds;
    return held;
}

void UiSelection::PressShortcuts(InputActionAsset& actions) {
    if (!actions.AnyButtonPerformedThisFrame()) return;
    const UiLayout layout = LayOut();
    for (const UiNode& node : layout.Nodes()) {
        const auto button = node.object->GetComponent<UiButton>();
        const InputAction* action =
            button && button->WasShownEarlier() ? actions.FindAction(button->shortcut) : nullptr;
        if (action && action->WasPerformedThisFrame() && layout.IsUsable(node)) {
            isShown = true;
            // One press clicks one button at most, the first match in layout order.
            return button->Click();
        }
    }
}

}  // namespace Engine
