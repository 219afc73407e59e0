#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

// A component takes part in the canvas's events by implementing these. An event goes to the object under the pointer
// or, failing that, to the nearest one above it with an enabled handler of that kind.
namespace Engine {

struct PointerEvent {
    /// A finger's id, or PointerSample::mouseId.
    int pointerId = 0;
    /// Pixels from the top left of the screen.
    Vec2 position{0};
    /// Pixels moved since the last event; for a scroll, notches of the wheel, positive up and right.
    Vec2 delta{0};
};

class IPointerHandler {
public:
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every `OnPointerDown`, wherever the pointer has gone, unless the component is disabled by then.
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~IPointerHandler() = default;
};

class IDragHandler {
public:
    /// Its position is where the press began.
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

/// Events for the selected object.
class ISelectHandler {
public:
    virtual void OnSubmit() {}
    /// One step along one axis, y down.
    virtual void OnMove(Vec2 /*direction*/) {}
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

protected:
    ~ISelectHandler() = default;
};

template <class Handler>
bool HasHandler(SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (component->IsEnabled() && dynamic_cast<Handler*>(component.get())) return true;
    }
    return false;
}

/// Calls the method of every enabled handler on the object, if that is still active.
template <class Handler, class... Parameters, class... Arguments>
void SendUiEvent(Ref<SceneObject> object, void (Handler::*method)(Parameters...), const Arguments&... arguments) {
    if (!object) return;
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        const Ref<Handler> handler = component.As<Handler>();
        if (handler && component->IsActiveAndEnabled()) Guarded([&] { (*handler.*method)(arguments...); });
    }
}

}  // namespace Engine
