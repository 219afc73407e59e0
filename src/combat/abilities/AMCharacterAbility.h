#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Prelude.h"

namespace MCharacterController {

class MCharacter;

/// Something that a character can be doing. It sits on a child of the character's "Components/Abilities", where the
/// first has the highest priority, and only the character's scheduler starts and ends it.
class AMCharacterAbility : public Component {
public:
    /// An animator value that the ability leaves to those below it.
    static constexpr int noAnimValue = -1;

    static void Describe(Type<AMCharacterAbility>& type);

    virtual void Initiazlied(MCharacter& character, int newPriority);
    virtual void Reset() {}

    /// While this runs, does it keep that one from starting?
    virtual bool CanBlockAbilityActive(const AMCharacterAbility& ability) const;
    /// When this starts, does it stop that one?
    virtual bool CanStopActiveAbility(const AMCharacterAbility& ability) const;
    virtual bool CanActive() { return false; }
    virtual void Active(int slot);
    virtual bool CanDeactive() { return false; }
    virtual void Deactive(bool forceStop);

    // Asked of the locomotion ability in charge, in each physics step.
    virtual void UpdateRotation(Quat /*last*/, Quat& /*current*/, float /*deltaTime*/) {}
    virtual void UpdateVelocity(Vec3 /*last*/, Vec3& /*current*/, float /*deltaTime*/) {}

    /// True for a class derived from `T` too.
    template <class T>
    bool Is() const {
        return dynamic_cast<const T*>(this) != nullptr;
    }
    bool Equals(std::string_view name) const { return !name.empty() && name == abilityName; }
    bool Equals(int other) const { return other == abilityID; }
    /// -1, 0 or 1 by rising priority; 0 when one is missing.
    static int Compare(const AMCharacterAbility* x, const AMCharacterAbility* y);
    int CompareTo(const AMCharacterAbility* other) const { return Compare(this, other); }

    int Priority() const { return priority; }
    bool CanActiveAuto() const { return canActiveAuto; }
    bool CanDeactiveAuto() const { return canDeactiveAuto; }
    bool CanActiveMultiTime() const { return canActiveMultiTime; }
    bool IgnoreCheckPriority() const { return ignoreCheckPriority; }
    bool IsLocomotionAbility() const { return isLocomotionAbility; }
    bool IsActive() const { return isActive; }
    int ActiveIndex() const { return activeIndex; }
    void SetActiveIndex(int value) { activeIndex = value; }
    bool UsePositionRootMotion() const { return rootMotion_CanCalMovePosition; }
    bool UseRotationRootMotion() const { return rootMotion_CanCalMoveRotation; }

    int AnimParam_AbilityID() const { return animParam_AbilityID; }
    int AnimParam_AbilityIntData() const { return animParam_AbilityIntData; }
    void SetAnimParam_AbilityIntData(int value) { animParam_AbilityIntData = value; }
    float AnimParam_AbilityFloatData() const { return animParam_AbilityFloatData; }
    void SetAnimParam_AbilityFloatData(float value) { animParam_AbilityFloatData = value; }

protected:
    // While it runs and the matching flag is set: a chance to add to the step's root motion.
    virtual void MCharacter_OnAnimatorMovePosition_Callback(float /*deltaTime*/) {}
    virtual void MCharacter_OnAnimatorMoveRotation_Callback(float /*deltaTime*/) {}

    /// Whether the animator is showing this ability, and not one of a higher priority.
    bool IsShown() const;
    void ForceStop();

    Ref<MCharacter> mCharacter;

    // What the scheduler reads of every ability in every frame comes first, to share as few cache lines as can be.

    /// The scheduler tries to start it, and to end it, in every frame.
    bool canActiveAuto = true, canDeactiveAuto = true;
    /// It can start again while it runs.
    bool canActiveMultiTime = false;
    /// Abilities of a lower priority can block it too.
    bool ignoreCheckPriority = false;
    bool isLocomotionAbility = false;
    bool isActive = false;

private:
    friend class MCharacter;

    int priority = 0;
    int activeIndex = 0;
    /// The hash of its class's name.
    int abilityID = 0;

    /// Comes before any set-up, so that one ability can look another up in its own.
    void Identify();

protected:
    bool isHandAbility = false;
    bool rootMotion_CanCalMovePosition = false, rootMotion_CanCalMoveRotation = false;

    int animParam_AbilityID = noAnimValue;
    int animParam_AbilityIntData = noAnimValue;
    float animParam_AbilityFloatData = noAnimValue;

    /// What the lists of other abilities call it. Unless content names it, the name of its class.
    std::string abilityName;
    std::vector<std::string> blockAbilities, stopAbilities;
};

}  // namespace MCharacterController
