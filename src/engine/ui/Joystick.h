#pragma once

#include <optional>

#include "engine/ui/UiHandlers.h"
#include "engine/ui/UiRect.h"

namespace Engine {

/// A thumb stick. Its whole rectangle takes the touch, and it follows one finger at a time.
class Joystick : public Component, public IPointerHandler, public IDragHandler {
public:
    static void Describe(Type<Joystick>& type);

    /// Of length at most 1, y up; zero inside the dead zone.
    Vec2 Direction() const { return Length(lean) <= deadZone ? Vec2(0) : Vec2(lean.x, -lean.y); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// The ring, which moves to wherever the thumb comes down. Half its width is the travel of a full lean.
    Ref<UiRect> background;
    /// A child of the ring.
    Ref<UiRect> handle;
    float deadZone = 0.1f;

protected:
    void OnDisable() override { Release(); }

private:
    void Release();

    std::optional<int> pointerId;
    Vec2 lean{0};
};

}  // namespace Engine
