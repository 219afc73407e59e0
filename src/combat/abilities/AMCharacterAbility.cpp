/*
 * Holds the part of an ability that is the same for all: its identity, its priority, its lists of
 * abilities to block or stop, and its link to the character's root motion. Identify comes first,
 * then Initiazlied binds the character, and after that the scheduler pairs Active with Deactive.
 * The remaining methods use the bound character without checking it, so they must not run before
 * Initiazlied.
 */
#include "combat/abilities/AMCharacterAbility.h"

#include "combat/character/MCharacter.h"
#include "engine/core/TypeName.h"

namespace MCharacterController {

void AMCharacterAbility::Describe(Type<AMCharacterAbility>& type) {
    type.Field("abilityName", &AMCharacterAbility::abilityName)
        .Field("canActiveAuto", &AMCharacterAbility::canActiveAuto)
        .Field("canDeactiveAuto", &AMCharacterAbility::canDeactiveAuto)
        .Field("canActiveMultiTime", &AMCharacterAbility::canActiveMultiTime)
        .Field("ignoreCheckPriority", &AMCharacterAbility::ignoreCheckPriority)
        .Field("blockAbilities", &AMCharacterAbility::blockAbilities)
        .Field("stopAbilities", &AMCharacterAbility::stopAbilities)
        .Field("isLocomotionAbility", &AMCharacterAbility::isLocomotionAbility)
        .Field("isHandAbility", &AMCharacterAbility::isHandAbility)
        .Field("rootMotion_CanCalMovePosition", &AMCharacterAbility::rootMotion_CanCalMovePosition)
        .Field("rootMotion_CanCalMoveRotation", &AMCharacterAbility::rootMotion_CanCalMoveRotation)
        .Field("animParam_AbilityID", &AMCharacterAbility::animParam_AbilityID)
        .Field("animParam_AbilityIntData", &AMCharacterAbility::animParam_AbilityIntData)
        .Field("animParam_AbilityFloatData", &AMCharacterAbility::animParam_AbilityFloatData);
}

void AMCharacterAbility::Identify() {
    // typeid of the dereferenced object gives the most derived class, so an MJumpAbility gets the
    // id of MJumpAbility and not of this base.
    abilityID = MCharacter::AbilityIdOf(typeid(*this));
    // A name set by content is kept; the class name fills in only for an empty one.
    if (abilityName.empty()) abilityName = TypeName(typeid(*this));
}

void AMCharacterAbility::Initiazlied(MCharacter& character, int newPriority) {
    mCharacter = character;
    priority = newPriority;
    // Comes last, so that an override of Reset can already use the character and the priority.
    Reset();
}

bool AMCharacterAbility::CanBlockAbilityActive(const AMCharacterAbility& ability) const {
    // Matches by exact name, not by id or class. Renaming an ability in content therefore means
    // changing the lists that mention it. An empty list blocks nothing.
    return std::ranges::count(blockAbilities, ability.abilityName) > 0;
}

bool AMCharacterAbility::CanStopActiveAbility(const AMCharacterAbility& ability) const {
    return std::ranges::count(stopAbilities, ability.abilityName) > 0;
}

void AMCharacterAbility::Active(int slot) {
    activeIndex = slot;
    isActive = true;
    // The flags are read at the start, so switching one on while the ability runs has no effect
    // until it starts again.
    if (rootMotion_CanCalMovePosition) {
        mCharacter->OnAnimatorMovePosition_Callback.Add(
            this, &AMCharacterAbility::MCharacter_OnAnimatorMovePosition_Callback);
    }
    if (rootMotion_CanCalMoveRotation) {
        mCharacter->OnAnimatorMoveRotation_Callback.Add(
            this, &AMCharacterAbility::MCharacter_OnAnimatorMoveRotation_Callback);
    }
}

void AMCharacterAbility::Deactive(bool) {
    isActive = false;
    // Removes both callbacks whatever the flags say now, so a flag cleared during the run leaves
    // no callback behind.
    mCharacter->OnAnimatorMovePosition_Callback.Remove(this);
    mCharacter->OnAnimatorMoveRotation_Callback.Remove(this);
}

int AMCharacterAbility::Compare(const AMCharacterAbility* x, const AMCharacterAbility* y) {
    // Subtracting two comparisons gives the sign without the overflow that subtracting priorities
    // could cause. Priorities 3 and 1 give 1 - 0 = 1, and 1 and 3 give 0 - 1 = -1.
    return x && y ? (x->priority > y->priority) - (x->priority < y->priority) : 0;
}

bool AMCharacterAbility::IsShown() const {
    // Asks by the animator's id for the ability, which is a different number from abilityID.
    return mCharacter->CharacterAnim().IsCurrentActiveAbility(animParam_AbilityID);
}

void AMCharacterAbility::ForceStop() {
    // Goes through the character instead of calling Deactive directly, because the scheduler has
    // to know that the ability ended.
    mCharacter->TryDeactiveAbilities(this, true);
}

}  // namespace MCharacterController
