#pragma once

#include "engine/core/Event.h"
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

/// Plays its motion when asked, and each time it is enabled unless told otherwise. Disabling it puts the rectangle back
/// at rest.
class UiTween : public Component, public UiMotion {
public:
    static void Describe(Type<UiTween>& type);

    /// Starts the motion again from `from`.
    void Play();

    /// Empty is this object's own.
    Ref<UiRect> target;
    /// Off for a motion that answers something, such as a refused press, rather than an arrival.
    bool playOnEnable = true;
    Event<> onEnd;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFrame() override;

    float elapsed = 0;
    bool isPlaying = false;
};

}  // namespace Engine
