#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/math/Ease.h"
#include "engine/ui/UiRect.h"

namespace Engine {

/// A way from one pose to another, on unscaled time, so that menus move while the game is paused.
struct UiMotion {
    enum class Loop { Once, Repeat, PingPong };

    static void Describe(Type<UiMotion>& type);

    UiPose PoseAt(float elapsed) const;
    bool HasEnded(float elapsed) const { return loop == Loop::Once && elapsed >= delay + seconds; }

    UiPose from;
    UiPose to;
    float seconds = 0.25f;
    /// Seconds for which `from` is held.
    float delay = 0;
    Ease ease = Ease::OutCubic;
    Loop loop = Loop::Once;
};

/// Plays its motion each time it is enabled. Disabling it puts the rectangle back at rest.
class UiTween : public Component, public UiMotion {
public:
    static void Describe(Type<UiTween>& type);

    /// Empty is this object's own.
    Ref<UiRect> target;
    Event<> onEnd;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFrame() override;

    float elapsed = 0;
    bool isPlaying = false;
};

/// A state machine for its object's rectangle, with a state for each trigger that any other state can enter.
class UiAnimator : public Component {
public:
    static void Describe(Type<UiAnimator>& type);

    /// Enters that state from its start. A trigger without a state ends in the next frame.
    void SetTrigger(std::string_view trigger);
    /// Leaves that state, if it is playing, without reporting its end.
    void ResetTrigger(std::string_view trigger);

    OrderedMap<std::string, UiMotion> states;
    Event<const std::string&> onStateEnd;

protected:
    void OnDisable() override;

private:
    void OnFrame() override;
    void Show(const UiPose& pose) const;

    /// Empty when none is playing.
    std::string state;
    UiMotion motion;
    float elapsed = 0;
};

}  // namespace Engine
