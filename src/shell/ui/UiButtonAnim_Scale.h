#pragma once

#include "engine/ui/UiHandlers.h"
#include "framework/core/Prelude.h"

namespace MySystem::UiSys {

/// Swells under the pointer and bounces on a click, on unscaled time.
class UiButtonAnim_Scale : public Component, public IPointerHandler {
public:
    static void Describe(Type<UiButtonAnim_Scale>& type);

    void OnPointerEnter(const PointerEvent&) override { ScaleTo(scaleRate, scaleUpDuration); }
    void OnPointerExit(const PointerEvent&) override { ScaleTo(1, scaleDownDuration); }
    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnEnable() override;

private:
    void ScaleTo(float scale, float seconds);
    void CompleteTween();

    float scaleRate = 1.25f;
    float scaleUpDuration = 0.5f;
    float scaleDownDuration = 0.25f;
    Vec3 punchScale{0.25f};
    float punchDuration = 0.25f;
    int punchVib = 1;
    /// How far the scale swings back past its rest: 1 is as far as it went out, 0 not at all.
    float punchElasticty = 1;

    Job tween;
    /// Where the running tween ends.
    Vec3 endScale{1};
};

}  // namespace MySystem::UiSys
