/*
 * Turns the health controller's events into a bar and two feedback effects. `Initialized`
 * subscribes the handlers once it has both the bar and the controller, so they use these two
 * without testing them. The effects are optional and are tested at each use.
 */
#include "combat/character/MHealthFx.h"

#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FloatingBar.h"

namespace MCharacterController {

void MHealthFx::Describe(Type<MHealthFx>& type) {
    type.Field("mProgressBar", &MHealthFx::mProgressBar)
        .Field("takeDamageMMF", &MHealthFx::takeDamageMMF)
        .Field("deadMMF", &MHealthFx::deadMMF);
}

void MHealthFx::Initialized() {
    mHealthController = Owner().GetComponent<MHealthController>();
    if (!mProgressBar || !mHealthController) return;

    mProgressBar->SetValue(mHealthController->CurrentHpPercent());
    mHealthController->OnResetHpEvent.Add(this, &MHealthFx::OnResetHp);
    mHealthController->OnChangeHpEvent.Add(this, &MHealthFx::OnChangeHp);
    mHealthController->OnEndReceiveDamageEvent.Add(this, &MHealthFx::OnEndReceiveDamage);
    mHealthController->OnDeadEvent.Add(this, &MHealthFx::OnDead);
    mProgressBar->Initialize();
    if (takeDamageMMF) takeDamageMMF->Initialize();
    if (deadMMF) deadMMF->Initialize();
}

void MHealthFx::OnResetHp() {
    // A reset raises its change event first, so `OnChangeHp` may just have shown the bar.
    mProgressBar->Hide();
    mProgressBar->SetValue(mHealthController->CurrentHpPercent());
}

void MHealthFx::OnChangeHp() {
    mProgressBar->Show();
    // Healing changes the hit points frame by frame, so this request to hide is renewed while
    // healing goes on.
    mProgressBar->Hide(barShownSeconds);
    mProgressBar->AnimateTo(mHealthController->CurrentHpPercent());
}

void MHealthFx::OnEndReceiveDamage(const MDamage& damage) {
    // An evaded blow plays nothing, while a blocked one does, as blocking clears `result_HitPass`
    // instead.
    if (!damage.result_Hit || !takeDamageMMF) return;
    if (takeDamageMMF->IsPlaying()) takeDamageMMF->Stop();
    takeDamageMMF->Play();
}

void MHealthFx::OnDead() {
    if (!deadMMF) return;
    // This ends the effect of an earlier hit, because a fatal blow raises the death event before
    // its end event.
    if (takeDamageMMF && takeDamageMMF->IsPlaying()) takeDamageMMF->Stop();
    deadMMF->Play();
}

}  // namespace MCharacterController
