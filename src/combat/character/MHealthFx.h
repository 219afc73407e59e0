#pragma once

#include "combat/character/IMCharacterComponent.h"
#include "combat/character/MHealthController.h"

namespace Engine {
class FeedbackPlayer;
class FloatingBar;
}  // namespace Engine

namespace MCharacterController {

/// Shows what happens to a character's hit points. Without a bar it does nothing at all.
class MHealthFx : public Component, public IMCharacterComponent {
public:
    static void Describe(Type<MHealthFx>& type);
    void Initialized() override;

private:
    static constexpr float barShownSeconds = 3;

    void OnResetHp();
    void OnChangeHp();
    void OnEndReceiveDamage(const MDamage& damage);
    void OnDead();

    Ref<FloatingBar> mProgressBar;
    Ref<FeedbackPlayer> takeDamageMMF, deadMMF;

    Ref<MHealthController> mHealthController;
};

}  // namespace MCharacterController
