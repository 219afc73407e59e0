#pragma once

#include <optional>

#include "combat/abilities/AMCharacterAbility.h"
#include "combat/character/MDamage.h"

namespace MCharacterController {

/// What the reaction, the knock-down and the recoil share: each keeps the character's last hit, starts if that hit is
/// of its kind, and lets its animation move the character until a mark ends it.
///
/// With `canActiveAuto`, a hit that could not be answered at once is answered as soon as nothing blocks it, however
/// late. With `canActiveMultiTime` as well, it would be answered anew in every frame.
class AMHitAbility : public AMCharacterAbility {
public:
    void Initiazlied(MCharacter& character, int newPriority) override;
    bool CanActive() override;
    void Active(int slot) override;
    void Deactive(bool forceStop) override;

    /// For the animator: 0 from the front, -0.5 from the left, 0.5 from the right, 1 or -1 from behind.
    static float CalHitAngle(const SceneObject& trans, const MDamage& damage);
    /// For the animator: 0 low, 0.5 middle, 1 high.
    static float CalHitHeight(const SceneObject& trans, const MDamage& damage);
    /// Gives the animator the angle and the height.
    static void ShowHit(const MCharacter& character, const MDamage& damage);

protected:
    virtual void OnEndReceiveDamage(const MDamage& damage);
    /// Whether a hit that has landed is for this ability.
    virtual bool Answers(const MDamage& damage) const = 0;
    /// Sets the ability's int data and its force parameter for the hit.
    virtual void ChooseAnimation(const MDamage& damage) = 0;

    /// Starts it and tells the animator at once: blows land in a physics step, and a slow frame has more steps to come.
    bool TryAnswer();
    /// A mark that comes sooner than this belongs to the animation that is being replaced.
    bool IsPastStart() const;

    std::optional<MDamage> mDamage;

private:
    /// Scaled time, like the animator's. By real time, slow motion would let an old mark through, and one long frame
    /// would swallow the true one and leave the character reeling for ever.
    double activeTime = 0;
};

}  // namespace MCharacterController
