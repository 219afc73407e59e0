/*
 * Fills the type registry with the character side of combat: abilities, AI, the character itself,
 * equipment, melee, pathfinding, player and projectiles. The one function here keeps no state of
 * its own, and everything it does goes into the registry that its caller passes in. It runs
 * straight through without conditions and returns nothing, so a caller learns nothing from it
 * about single types. RegisterCombatTypes calls it before adding the gameplay and level types.
 */
#include "combat/Types.h"
#include "combat/abilities/MAbilityParamsAsset.h"
#include "combat/abilities/MBossGorvaldRageAbility.h"
#include "combat/abilities/MBossGorvaldUnstoppableAbility.h"
#include "combat/abilities/MDeadAbility.h"
#include "combat/abilities/MDefenseRecoilAbility.h"
#include "combat/abilities/MFallAbility.h"
#include "combat/abilities/MIdleAbility.h"
#include "combat/abilities/MJumpAbility.h"
#include "combat/abilities/MKnockAbility.h"
#include "combat/abilities/MLocomotionAbility.h"
#include "combat/abilities/MReactionAbility.h"
#include "combat/abilities/MReviveAbility.h"
#include "combat/abilities/MSkillBasicAbility.h"
#include "combat/abilities/MSkillEvasionAbility.h"
#include "combat/abilities/MSkillWebShotAbility.h"
#include "combat/abilities/MSkillWebStrikeAbility.h"
#include "combat/abilities/MSpeedUpAbility.h"
#include "combat/ai/MAIController.h"
#include "combat/ai/MAITarget.h"
#include "combat/ai/MBasicAttackBehaviour.h"
#include "combat/ai/MBossGorvaldUnstoppableBehaviour.h"
#include "combat/ai/MDefenseBehaviour.h"
#include "combat/ai/MIdleBehaviour.h"
#include "combat/ai/MRandomMovementBehaviour.h"
#include "combat/character/MAnimatorEvent.h"
#include "combat/character/MCharacter.h"
#include "combat/character/MCharacterAnim.h"
#include "combat/character/MCharacterManager.h"
#include "combat/character/MCharacterTarget.h"
#include "combat/character/MHealthController.h"
#include "combat/character/MHealthFx.h"
#include "combat/equipment/MEquipmentManager.h"
#include "combat/equipment/MEquipmentObject.h"
#include "combat/equipment/MEquipmentSlot.h"
#include "combat/equipment/MInventoryManager.h"
#include "combat/equipment/MItemObject.h"
#include "combat/equipment/MMeleeWeaponObject.h"
#include "combat/equipment/MShooterManager.h"
#include "combat/equipment/MShooterWeaponObject.h"
#include "combat/melee/MMeleeAttackAnimatorEventTrigger.h"
#include "combat/melee/MMeleeAttackFx.h"
#include "combat/melee/MMeleeAttackObject.h"
#include "combat/melee/MMeleeAttackParamsAsset.h"
#include "combat/melee/MMeleeHitBox.h"
#include "combat/melee/MMeleeManager.h"
#include "combat/melee/MSkillParamsAsset.h"
#include "combat/pathfinding/MCharacterPathfinding.h"
#include "combat/pathfinding/MCharacterPathfinding_Navigation.h"
#include "combat/pathfinding/MPathfinding_NavigationAbility.h"
#include "combat/player/MPlayerController.h"
#include "combat/player/MPlayerInput.h"
#include "combat/player/MPlayerLook.h"
#include "combat/player/MPlayerTarget.h"
#include "combat/player/MPlayerVignetteFx.h"
#include "combat/projectiles/MBulletProjectileObject.h"
#include "combat/projectiles/MProjectileManager.h"
#include "combat/projectiles/MProjectileObject.h"
#include "combat/projectiles/MWebProjectileObject.h"
#include "engine/data/TypeRegistry.h"

namespace MCharacterController {

// The unqualified TypeRegistry has to name the same class as Engine::TypeRegistry in the
// declaration. Were it to resolve to another type, this would define a separate overload, and the
// call in RegisterCombatTypes would find no definition at link time.
void RegisterCharacterTypes(TypeRegistry& types) {
    // Add takes its class at compile time, so a line covers the class it names and not the classes
    // derived from it. Shared bases such as AMCharacterSkillAbility have no line here; a type's
    // Describe names its base through Base instead. AMHitAbility has pure virtual functions, so no
    // object can be made of it alone.
    types.Add<MAbilityParamsAsset>();
    types.Add<MBossGorvaldRageAbility>();
    types.Add<MBossGorvaldUnstoppableAbility>();
    types.Add<MDeadAbility>();
    types.Add<MDefenseRecoilAbility>();
    types.Add<MFallAbility>();
    types.Add<MIdleAbility>();
    types.Add<MJumpAbility>();
    types.Add<MKnockAbility>();
    types.Add<MLocomotionAbility>();
    types.Add<MReactionAbility>();
    types.Add<MReviveAbility>();
    types.Add<MSkillBasicAbility>();
    types.Add<MSkillEvasionAbility>();
    types.Add<MSkillWebShotAbility>();
    types.Add<MSkillWebStrikeAbility>();
    types.Add<MSpeedUpAbility>();

    // A new class takes two edits in this file, its include and its line here. With the include
    // alone the code still builds, and the class is simply not added by this function.
    types.Add<MIdleBehaviour>();
    types.Add<MAIController>();
    types.Add<MAITarget>();
    types.Add<MBasicAttackBehaviour>();
    types.Add<MBossGorvaldUnstoppableBehaviour>();
    types.Add<MDefenseBehaviour>();
    types.Add<MRandomMovementBehaviour>();

    types.Add<MAnimatorEvent>();
    types.Add<MCharacter>();
    types.Add<MCharacterAnim>();
    types.Add<MCharacterManager>();
    types.Add<MCharacterTarget>();
    types.Add<MHealthController>();
    types.Add<MHealthFx>();

    types.Add<MEquipmentManager>();
    types.Add<MEquipmentObject>();
    types.Add<MEquipmentSlot>();
    types.Add<MItemObject>();
    // This type and MEquipmentAsset have no include of their own name above. One of the included
    // headers has to declare them, so removing an include that seems unneeded can break these two
    // lines.
    types.Add<MItemAsset>();
    types.Add<MEquipmentAsset>();
    types.Add<MInventoryManager>();
    types.Add<MMeleeWeaponObject>();
    types.Add<MShooterManager>();
    types.Add<MShooterWeaponObject>();

    types.Add<MMeleeAttackAnimatorEventTrigger>();
    types.Add<MMeleeAttackFx>();
    types.Add<MMeleeAttackObject>();
    types.Add<MMeleeAttackParamsAsset>();
    // Also without an include of its own name, so it depends on what the other headers bring in.
    types.Add<MMeleeAttackComboAsset>();
    types.Add<MMeleeHitBox>();
    types.Add<MMeleeManager>();
    types.Add<MSkillParamsAsset>();

    types.Add<MCharacterPathfinding>();
    // Named beside MCharacterPathfinding because the two are separate template arguments: adding
    // one does not add the other.
    types.Add<MCharacterPathfinding_Navigation>();
    types.Add<MPathfinding_NavigationAbility>();

    types.Add<MPlayerController>();
    types.Add<MPlayerInput>();
    types.Add<MPlayerLook>();
    types.Add<MPlayerTarget>();
    // The two vignette effects are separate types and need a line each, although no include above
    // carries either name.
    types.Add<MPlayerPerfectDodgeFx_Vignette>();
    types.Add<MPlayerTakeDamageFx_Vignette>();

    types.Add<MBulletProjectileObject>();
    types.Add<MProjectileManager>();
    types.Add<MProjectileObject>();
    types.Add<MWebProjectileObject>();
}

}  // namespace MCharacterController
