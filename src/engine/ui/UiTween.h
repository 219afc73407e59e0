#pragma once

#include "engine/core/Event.h"
#include "engine/math/Ease.h"
#include "engine/ui/UiRect.h"

namespace Engine {

/// Moves a rectangle from one pose to another each time it is enabled, on unscaled time. Disabling it puts the
/// rectangle back at rest.
class UiTween : public Component {
public:
    enum class Loop { Once, Repeat, PingPong };

    static void Describe(Type<UiTween>& type);

    /// Empty is this object's own.
    Ref<UiRect> target;
    UiPose from;
    UiPose to;
    float seconds = 0.25f;
    /// Seconds for which `from` is held.
    float delay = 0;
    Ease ease = Ease::OutCubic;
    Loop loop = Loop::Once;
    /// Never raised by one that loops.
    Event<> onEnd;

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void Show(float progress);

    float elapsed = 0;
    bool isPlaying = false;
};

}  // namespace Engine
