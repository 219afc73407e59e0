/*
 * Decides which abilities run and what the animator shows for them. The active list is kept in
 * descending priority, and each ability is told its slot whenever the list changes. Starting an
 * ability checks for blockers, stops the abilities it displaces and inserts it; stopping one
 * removes it and frees the locomotion role if it held it. The animator takes each parameter from
 * the first running ability that supplies one, so list order decides what is shown.
 */
#include "combat/abilities/AMCharacterAbility.h"
#include "combat/character/MCharacter.h"
#include "elements/pool/Identity.h"

namespace MCharacterController {

void MCharacter::CollectAbilities() {
    const auto found = characterAbilities_Parent->GetComponentsInChildren<AMCharacterAbility>();
    characterAbilities.assign(found.begin(), found.end());
    activeCharacterAbilities.reserve(characterAbilities.size());
    for (const auto& ability : characterAbilities) ability->Identify();
}

// Uses the same NameHash that TryGetAbilities applies to a name, so ids made from a type and from
// a text are comparable.
int MCharacter::AbilityIdOf(const std::type_info& abilityClass) {
    return NameHash(TypeName(abilityClass));
}

Ref<AMCharacterAbility> MCharacter::FindAbility(int abilityID) const {
    for (const auto& ability : characterAbilities) {
        if (ability && ability->Equals(abilityID)) return ability;
    }
    return nullptr;
}

bool MCharacter::TryGetAbilities(std::string_view characterAbilityName, Ref<AMCharacterAbility>& ability) const {
    ability = characterAbilityName.empty() ? nullptr : FindAbility(NameHash(characterAbilityName));
    return bool(ability);
}

void MCharacter::UpdateAbilities(float deltaTime) {
    // Drops destroyed abilities first, because the loop over the slots below calls its entries
    // without a null check.
    if (std::erase(activeCharacterAbilities, Ref<AMCharacterAbility>()) > 0) RenumberActiveAbilities();

    for (const auto& ability : characterAbilities) {
        if (ability && ability->CanActiveAuto()) TryActiveAbilities(ability);
    }
    // The ability that moves up into a freed slot is not asked until the next frame.
    for (size_t slot = 0; slot < activeCharacterAbilities.size(); ++slot) {
        // A copy, not a reference: TryDeactiveAbilities erases from this list.
        const Ref<AMCharacterAbility> ability = activeCharacterAbilities[slot];
        if (ability->CanDeactiveAuto()) TryDeactiveAbilities(ability, false);
    }
    OnUpdateAbilities_Callback.Raise(deltaTime);
}

// An ability that is already active gets here only if it allows repeated activation; it then skips
// blocking, stopping and insertion, and just has Active called again.
bool MCharacter::TryActiveAbilities(Ref<AMCharacterAbility> ability, bool ignoreCheckCanActive, bool ignoreCheckBlock,
                                    bool ignoreCheckPriority) {
    if (!ability || !ability->IsEnabled()) return false;
    if (ability->IsActive() && !ability->CanActiveMultiTime()) return false;
    if (!ignoreCheckCanActive && !ability->CanActive()) return false;

    if (!ability->IsActive()) {
        if (!ignoreCheckBlock && IsBlocked(*ability, ignoreCheckPriority || ability->IgnoreCheckPriority())) {
            return false;
        }
        // Must come before the slot is searched, since stopping abilities shifts the list.
        StopAbilitiesFor(*ability);
        // Inserts ahead of equals, so the newest of one priority comes first: a 3 joining 5, 3, 1
        // lands in slot 1.
        const auto slot = std::ranges::find_if(activeCharacterAbilities, [&](const auto& running) {
            return running && running->Priority() <= ability->Priority();
        });
        activeCharacterAbilities.insert(slot, ability);
        RenumberActiveAbilities();
    }

    const Ref<AMCharacterAbility>& inCharge = activeLocomotionAbility;
    // A tie goes to the newcomer: against an active ability of priority 2, another 2 takes over,
    // while a 1 runs without taking charge. One in charge that is not active yields to any
    // priority.
    if (ability->IsLocomotionAbility() &&
        (!inCharge || !inCharge->IsActive() || ability->Priority() >= inCharge->Priority())) {
        activeLocomotionAbility = ability;
    }
    ability->Active(ability->ActiveIndex());
    // Only marks the animator parameters as stale; UpdateAnim_AbilitiesParameteresDirty writes
    // them later, so several activations can share one write.
    animAbilityParam_Dirty = true;
    return true;
}

// With byAnyPriority, lower priorities may block too, which makes the check stricter. Otherwise a
// running 5 cannot block a 7.
bool MCharacter::IsBlocked(const AMCharacterAbility& ability, bool byAnyPriority) const {
    return std::ranges::any_of(activeCharacterAbilities, [&](const auto& running) {
        return running && (byAnyPriority || running->Priority() >= ability.Priority()) &&
               running->CanBlockAbilityActive(ability);
    });
}

void MCharacter::StopAbilitiesFor(const AMCharacterAbility& ability) {
    // Runs from the back, so removing an entry does not shift the ones still to be visited.
    for (size_t slot = activeCharacterAbilities.size(); slot-- > 0;) {
        // Ending one ability may have ended others.
        if (slot >= activeCharacterAbilities.size()) continue;
        const Ref<AMCharacterAbility> running = activeCharacterAbilities[slot];
        if (running && ability.CanStopActiveAbility(*running)) TryDeactiveAbilities(running, true);
    }
}

bool MCharacter::TryDeactiveAbilities(Ref<AMCharacterAbility> ability, bool forceStop) {
    if (!ability || !ability->IsActive()) return false;
    if (!forceStop && !(ability->IsEnabled() && ability->CanDeactive())) return false;

    // List, slots and locomotion role are updated before Deactive runs, so code called from there
    // no longer finds this ability in them.
    std::erase(activeCharacterAbilities, ability);
    RenumberActiveAbilities();
    if (activeLocomotionAbility == ability) activeLocomotionAbility = nullptr;
    ability->Deactive(forceStop);
    UpdateAnim_AbilitiesParameters(DeltaTime(), true);
    return true;
}

void MCharacter::StopAllAbilities() {
    while (!activeCharacterAbilities.empty()) {
        // Only an ability that has been destroyed cannot be stopped.
        if (!TryDeactiveAbilities(activeCharacterAbilities.back(), true)) activeCharacterAbilities.pop_back();
    }
}

void MCharacter::RenumberActiveAbilities() {
    for (size_t slot = 0; slot < activeCharacterAbilities.size(); ++slot) {
        if (const auto& ability = activeCharacterAbilities[slot]) ability->SetActiveIndex(int(slot));
    }
}

void MCharacter::UpdateAnim_AbilitiesParameters(float deltaTime, bool immediately) {
    animAbilityParam_Dirty = !immediately;
    if (!immediately) return;

    // Each parameter is searched on its own, so the id may come from one ability and the integer
    // from a lower one when the first returns noAnimValue. If none supplies a value, 0 is written.
    const auto highest = [this]<class Value>(Value (AMCharacterAbility::*valueOf)() const) {
        for (const auto& running : activeCharacterAbilities) {
            if (!running) continue;
            if (const Value value = (*running.*valueOf)(); value != AMCharacterAbility::noAnimValue) return value;
        }
        return Value(0);
    };
    mCharacterAnim->SetParam_AbilityID(highest(&AMCharacterAbility::AnimParam_AbilityID));
    mCharacterAnim->SetParam_AbilityIntData(highest(&AMCharacterAbility::AnimParam_AbilityIntData));
    mCharacterAnim->SetParam_AbilityFloatData(highest(&AMCharacterAbility::AnimParam_AbilityFloatData), deltaTime,
                                              MCharacterAnim::defaultDamping);
    OnAnimUpdateParameters_Callback.Raise();
}

void MCharacter::UpdateAnim_AbilitiesParameteresDirty(float deltaTime) {
    if (animAbilityParam_Dirty) UpdateAnim_AbilitiesParameters(deltaTime, true);
}

// Writes this ability's own data without the priority search, hence the IsShown condition; the
// ability id is left alone.
void MCharacter::UpdateAnim_AbilityParameters(Ref<AMCharacterAbility> aMCharacterAbility, float dampingTime) {
    if (!aMCharacterAbility || !aMCharacterAbility->IsShown()) return;
    mCharacterAnim->SetParam_AbilityIntData(aMCharacterAbility->AnimParam_AbilityIntData());
    mCharacterAnim->SetParam_AbilityFloatData(aMCharacterAbility->AnimParam_AbilityFloatData(), DeltaTime(),
                                              dampingTime);
}

}  // namespace MCharacterController
