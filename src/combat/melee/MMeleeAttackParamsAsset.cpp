/*
 * Registers the fields of attack and combo assets for content, and tests whether an attack suits a
 * distance.
 */
#include "combat/melee/MMeleeAttackParamsAsset.h"

namespace MCharacterController {

void MMeleeAttackParamsAsset::Describe(Type<MMeleeAttackParamsAsset>& type) {
    type.Base<MSkillParamsAsset>()
        .Field("maxDistanceAttack", &MMeleeAttackParamsAsset::maxDistanceAttack)
        .Field("minDistanceAttack", &MMeleeAttackParamsAsset::minDistanceAttack)
        .Field("comboIndex", &MMeleeAttackParamsAsset::comboIndex);
}

// Both ends count, and comparing squares avoids a root: the default 0 to 1.5 accepts squared
// distances from 0 to 2.25. Limits must not be negative, as squaring drops the sign.
bool MMeleeAttackParamsAsset::Reaches(float distanceSquared) const {
    return minDistanceAttack * minDistanceAttack <= distanceSquared &&
           distanceSquared <= maxDistanceAttack * maxDistanceAttack;
}

void MMeleeAttackComboAsset::Describe(Type<MMeleeAttackComboAsset>& type) {
    type.Field("comboIndex", &MMeleeAttackComboAsset::comboIndex)
        .Field("comboParams", &MMeleeAttackComboAsset::comboParams);
}

}  // namespace MCharacterController
