#pragma once

#include "combat/character/MBodyPart.h"

namespace MCharacterController {

enum class MAttackType { Body, MeleeWeapon };
/// A `Single` attack damages only the attacker's current target.
enum class MTargetType { Single, Multi };
enum class MHitAngle { Auto, Left, Right, Front };
enum class MHitHeight { Auto, Low, Mid, High };

/// The description of an attack, as it travels with a hit. The ids choose animations; a negative one plays none.
struct SMAttackData {
    static void Describe(Type<SMAttackData>& type);

    MAttackType attackType = MAttackType::Body;
    MBodyPart bodyPart;
    /// The attack window is open for this part.
    bool active = false;
    MTargetType targetType = MTargetType::Single;
    MHitAngle hitAngle = MHitAngle::Auto;
    MHitHeight hitHeight = MHitHeight::Auto;
    /// An `Auto` height or angle is reported as a class, not in metres or degrees.
    bool normalizeHeight = false;
    bool normalizeAngle = false;

    int recoilID = 0;
    float recoilForce = 0;
    int reactionID = 0;
    float reactionForce = 0;
    /// The chance, 0..1, that the hit knocks down.
    float knockRate = 0;
    int knockID = 0;
    float knockForce = 0;
    /// Seconds that a knocked-down receiver stays down.
    float knockSenslessTime = 0;
    bool activeRagdoll = false;
    float senselessTime = 0;

    /// Counts only above 0.
    float damageMultiplier = 0;
    /// Added before the multiplier.
    float damageAddition = 0;
    bool ignoreDefense = false;
    bool ignoreEvasion = false;
};

/// The same as it is written on an attack state, where angles and heights are classed unless the state says otherwise.
struct MAttackData : SMAttackData {
    MAttackData() { normalizeHeight = normalizeAngle = true; }
};

}  // namespace MCharacterController
