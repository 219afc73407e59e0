/*
 * Lists the fields of an attack for the type system, each under the name by which it is described.
 */
#include "combat/character/MAttackData.h"

namespace MCharacterController {

// The list names every field of `SMAttackData`, and `MAttackData` adds none of its own, only other
// defaults. The compiler checks the member pointers but not the strings, so a renamed member keeps
// its old name here until the string is changed too. A new field has to be added by hand.
void SMAttackData::Describe(Type<SMAttackData>& type) {
    type.Field("attackType", &SMAttackData::attackType)
        .Field("bodyPart", &SMAttackData::bodyPart)
        .Field("active", &SMAttackData::active)
        .Field("targetType", &SMAttackData::targetType)
        .Field("hitAngle", &SMAttackData::hitAngle)
        .Field("hitHeight", &SMAttackData::hitHeight)
        .Field("normalizeHeight", &SMAttackData::normalizeHeight)
        .Field("normalizeAngle", &SMAttackData::normalizeAngle)
        .Field("recoilID", &SMAttackData::recoilID)
        .Field("recoilForce", &SMAttackData::recoilForce)
        .Field("reactionID", &SMAttackData::reactionID)
        .Field("reactionForce", &SMAttackData::reactionForce)
        .Field("knockRate", &SMAttackData::knockRate)
        .Field("knockID", &SMAttackData::knockID)
        .Field("knockForce", &SMAttackData::knockForce)
        .Field("knockSenslessTime", &SMAttackData::knockSenslessTime)
        .Field("activeRagdoll", &SMAttackData::activeRagdoll)
        .Field("senselessTime", &SMAttackData::senselessTime)
        .Field("damageMultiplier", &SMAttackData::damageMultiplier)
        .Field("damageAddition", &SMAttackData::damageAddition)
        .Field("ignoreDefense", &SMAttackData::ignoreDefense)
        .Field("ignoreEvasion", &SMAttackData::ignoreEvasion);
}

}  // namespace MCharacterController
