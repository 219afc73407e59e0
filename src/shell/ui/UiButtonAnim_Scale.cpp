/*
 * Animates the object's scale for hover and click with one tween at a time. Before a new tween
 * starts, CompleteTween puts the running one at its end, so endScale must still hold the old
 * target at that moment.
 */
#include "shell/ui/UiButtonAnim_Scale.h"

#include "engine/async/Tween.h"

namespace MySystem::UiSys {

void UiButtonAnim_Scale::Describe(Type<UiButtonAnim_Scale>& type) {
    type.Field("scaleRate", &UiButtonAnim_Scale::scaleRate)
        .Field("scaleUpDuration", &UiButtonAnim_Scale::scaleUpDuration)
        .Field("scaleDownDuration", &UiButtonAnim_Scale::scaleDownDuration)
        .Field("punchScale", &UiButtonAnim_Scale::punchScale)
        .Field("punchDuration", &UiButtonAnim_Scale::punchDuration)
        .Field("punchVib", &UiButtonAnim_Scale::punchVib)
        .Field("punchElasticty", &UiButtonAnim_Scale::punchElasticty);
}

void UiButtonAnim_Scale::OnEnable() {
    CompleteTween();
    Owner().SetLocalScale(Vec3(1));
}

void UiButtonAnim_Scale::OnPointerClick(const PointerEvent&) {
    CompleteTween();
    // Read after the running tween was completed. A click halfway through the swell from 1 to 1.25
    // therefore punches around 1.25, not around some value in between that would then remain.
    endScale = Owner().LocalScale();
    tween = PunchScale(Owner(), punchScale, punchVib, {.duration = punchDuration, .clock = Clock::Unscaled},
                       punchElasticty);
}

void UiButtonAnim_Scale::ScaleTo(float scale, float seconds) {
    CompleteTween();
    endScale = Vec3(scale);
    tween = TweenScale(Owner(), endScale, {.duration = seconds, .clock = Clock::Unscaled});
}

void UiButtonAnim_Scale::CompleteTween() {
    if (!tween.IsRunning()) return;
    tween.Cancel();
    Owner().SetLocalScale(endScale);
}

}  // namespace MySystem::UiSys
