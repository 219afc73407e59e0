/*
 * Turns a received hit into an ability that plays a reaction to it. The character's event delivers
 * the damage, which is stored and offered to the scheduler at once; the scheduler asks CanActive,
 * and Active then passes angle, height and animation to the animator. The stored hit lasts until
 * Deactive, so a hit that could not be answered stays available for a later check. Derived classes
 * decide which hits they answer and which animation fits.
 */
#include "combat/abilities/AMHitAbility.h"

#include "combat/character/MCharacter.h"
#include "engine/animation/Animator.h"

namespace MCharacterController {
namespace {

constexpr double markGuardSeconds = 0.1;
constexpr float maxHitHeight = 2;

}  // namespace

void AMHitAbility::Initiazlied(MCharacter& character, int newPriority) {
    AMCharacterAbility::Initiazlied(character, newPriority);
    character.OnEndReceiveDamageEvent.Add(this, &AMHitAbility::OnEndReceiveDamage);
}

void AMHitAbility::OnEndReceiveDamage(const MDamage& damage) {
    // A newer hit replaces the stored one, even if that was never answered.
    mDamage = damage;
    TryAnswer();
}

bool AMHitAbility::TryAnswer() {
    if (!mCharacter->TryActiveAbilities(this)) return false;
    // Pushes the parameters now instead of waiting for the character's regular update.
    mCharacter->UpdateAnim_AbilitiesParameteresDirty(mCharacter->DeltaTime());
    return true;
}

bool AMHitAbility::CanActive() {
    // The stored damage is tested first because the later terms read through it. Answers is asked
    // last, so derived classes see only hits that landed on a living character without immunity.
    return mDamage && !mCharacter->IsDead() && !mCharacter->IsImmunity() && mDamage->result_Hit && Answers(*mDamage);
}

void AMHitAbility::Active(int slot) {
    AMCharacterAbility::Active(slot);
    mCharacter->SetupRootMotionUseWithBackup(true, true);
    activeTime = Time::Now();
    // CanActive requires a hit, but a start that skipped that check may have none; the animator
    // then keeps its earlier angle and height.
    if (mDamage) {
        ShowHit(*mCharacter, *mDamage);
        ChooseAnimation(*mDamage);
    }
    if (!IsShown()) return;
    // The animator's ability id will not change, so it has to be told to start over.
    mCharacter->UpdateAnim_AbilityParameters(this, 0);
    mCharacter->CharacterAnim().SetParam_SkillChange(true);
    mCharacter->CharacterAnim().SetParam_AbilityChange(true);
}

void AMHitAbility::Deactive(bool forceStop) {
    mCharacter->ResetRootMotionUseWithBackup();
    // Drops the answered hit, or the next check would start the same reaction again.
    mDamage.reset();
    animParam_AbilityIntData = 0;
    AMCharacterAbility::Deactive(forceStop);
}

bool AMHitAbility::IsPastStart() const {
    // A reaction started at 12.00 ignores a mark at 12.05 and accepts one at 12.15.
    return Time::Now() - activeTime > markGuardSeconds;
}

float AMHitAbility::CalHitAngle(const SceneObject& trans, const MDamage& damage) {
    // A fast or close blow sinks past the middle of its victim within one step, so the hit point cannot tell the side.
    const bool isFront = MDamageExtension::IsFront(trans, damage.sender ? damage.sender->Position() : damage.hitPoint);
    switch (damage.sMAttackData.hitAngle) {
        case MHitAngle::Auto:
            // Scales degrees to the animator's range: 90 becomes 0.5 and -180 becomes -1.
            return MDamageExtension::HitAngle(trans, damage.hitPoint, damage.sMAttackData.normalizeAngle) / 180;
        // The side is given as seen from the front, so it is mirrored for a blow from behind: Left
        // is -0.5 in front and 0.5 at the back.
        case MHitAngle::Left: return isFront ? -0.5f : 0.5f;
        case MHitAngle::Right: return isFront ? 0.5f : -0.5f;
        case MHitAngle::Front: return isFront ? 0 : -1;
    }
    // Reached only by a value outside the listed ones, which then counts as a hit from the front.
    return 0;
}

float AMHitAbility::CalHitHeight(const SceneObject& trans, const MDamage& damage) {
    switch (damage.sMAttackData.hitHeight) {
        case MHitHeight::Auto:
            return MDamageExtension::HitHeight(trans, damage.hitPoint, maxHitHeight,
                                               damage.sMAttackData.normalizeHeight);
        case MHitHeight::Low: return 0;
        case MHitHeight::Mid: return 0.5f;
        case MHitHeight::High: return 1;
    }
    return 0;
}

// Writes straight to the animator and needs no ability to be running, so other code can show a
// hit's direction without starting a reaction.
void AMHitAbility::ShowHit(const MCharacter& character, const MDamage& damage) {
    character.Anim().SetFloat(MCharacterAnim::animParam_HitAngle, CalHitAngle(character.Owner(), damage));
    character.Anim().SetFloat(MCharacterAnim::animParam_HitHeight, CalHitHeight(character.Owner(), damage));
}

}  // namespace MCharacterController
