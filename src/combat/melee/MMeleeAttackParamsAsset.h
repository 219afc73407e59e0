#pragma once

#include <memory>

#include "combat/melee/MSkillParamsAsset.h"

namespace MCharacterController {

/// An attack, and the distances at which it is chosen.
struct MMeleeAttackParamsAsset : MSkillParamsAsset {
    static void Describe(Type<MMeleeAttackParamsAsset>& type);

    /// By `maxDistanceAttack`: -1, 0 or 1.
    int CompareTo(float distance) const { return (maxDistanceAttack > distance) - (maxDistanceAttack < distance); }
    int CompareTo(const MMeleeAttackParamsAsset* other) const {
        return other ? CompareTo(other->maxDistanceAttack) : 0;
    }
    bool Reaches(float distanceSquared) const;

    /// Metres to the target.
    float maxDistanceAttack = 1.5f, minDistanceAttack = 0;
    /// The combo that this attack opens.
    int comboIndex = 0;
};

using MMeleeAttackList = std::vector<std::shared_ptr<const MMeleeAttackParamsAsset>>;

/// The attacks that follow an opening one.
struct MMeleeAttackComboAsset {
    static void Describe(Type<MMeleeAttackComboAsset>& type);

    int comboIndex = 0;
    MMeleeAttackList comboParams;
};

}  // namespace MCharacterController
