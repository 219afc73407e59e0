/*
 * Sets a fighter up, resets it, runs its frame and judges the blows it takes. The set-up finds the
 * components first, because layers, steering and animation all go through them, and the frame does
 * nothing until it has finished. Each frame clears the `cal_` results, lets listeners fill them,
 * filters them by what abilities allow and hands them to the animator. A blow passes through guard
 * and evasion, which write their verdict into the `MDamage` before the health code receives it.
 */
#include "combat/character/MCharacter.h"

#include "combat/abilities/MLocomotionAbility.h"
#include "combat/character/MCharacterManager.h"
#include "combat/character/MCharacterTarget.h"
#include "combat/melee/MMeleeManager.h"
#include "combat/pathfinding/MCharacterPathfinding.h"
#include "engine/animation/Animator.h"
#include "engine/render/Gizmos.h"

namespace MCharacterController {
namespace {

/// The squared length of movement up to which a character counts as standing.
constexpr float standingMovement = 0.01f;

// Returns a reference, so callers need no null check; a missing child throws with the parent's
// path and the path sought.
SceneObject& RequireChild(const SceneObject& parent, std::string_view path) {
    if (const Ref<SceneObject> child = parent.Find(path)) return *child;
    throw EngineError("\"{}\" has no child \"{}\"", parent.Path(), path);
}

}  // namespace

// Settings and events are listed here, along with the fields of the base. Per-frame results, input
// and state flags are not, nor are the callbacks that run inside a frame or step.
void MCharacter::Describe(Type<MCharacter>& type) {
    type.Base<MHealthController>()
        .Field("staminaProperty", &MCharacter::staminaProperty)
        .Field("control_Active", &MCharacter::control_Active)
        .Field("control_CustomTimeScale", &MCharacter::control_CustomTimeScale)
        .Field("control_MovementAxis", &MCharacter::control_MovementAxis)
        .Field("control_MovementType", &MCharacter::control_MovementType)
        .Field("cal_BackwardSpeed", &MCharacter::cal_BackwardSpeed)
        .Field("cal_RotationSpeed", &MCharacter::cal_RotationSpeed)
        .Field("cal_YawSpeed", &MCharacter::cal_YawSpeed)
        .Field("defaultLocomotion", &MCharacter::defaultLocomotion)
        .Field("characterAbilities_Parent", &MCharacter::characterAbilities_Parent)
        .Field("layerName_Normal", &MCharacter::layerName_Normal)
        .Field("layerName_Dead", &MCharacter::layerName_Dead)
        .Field("layerName_Evasion", &MCharacter::layerName_Evasion)
        .Field("colidable_NormalLM", &MCharacter::colidable_NormalLM)
        .Field("colidable_DeadLM", &MCharacter::colidable_DeadLM)
        .Field("coliable_Evasion", &MCharacter::coliable_Evasion)
        .Field("airGravity", &MCharacter::airGravity)
        .Field("airMaxVelocity", &MCharacter::airMaxVelocity)
        .Field("airAcceleration", &MCharacter::airAcceleration)
        .Field("airDrag", &MCharacter::airDrag)
        .Field("rootMotion_CanCalMove", &MCharacter::rootMotion_CanCalMove)
        .Field("rootMotion_CanCalMovePosition", &MCharacter::rootMotion_CanCalMovePosition)
        .Field("rootMotion_UseMovePosition", &MCharacter::rootMotion_UseMovePosition)
        .Field("rootMotion_UseMovePositionWithGravity", &MCharacter::rootMotion_UseMovePositionWithGravity)
        .Field("rootMotion_MovePositionMultiplier", &MCharacter::rootMotion_MovePositionMultiplier)
        .Field("rootMotion_CanCalMoveRotation", &MCharacter::rootMotion_CanCalMoveRotation)
        .Field("rootMotion_UseMoveRotation", &MCharacter::rootMotion_UseMoveRotation)
        .Field("rootMotion_MoveRotationMultiplier", &MCharacter::rootMotion_MoveRotationMultiplier)
        .Field("OnResetCharacterEvent", &MCharacter::OnResetCharacterEvent)
        .Field("OnResetPositionAndRotationEvent", &MCharacter::OnResetPositionAndRotationEvent)
        .Field("OnActiveObjectEvent", &MCharacter::OnActiveObjectEvent)
        .Field("OnActiveControlEvent", &MCharacter::OnActiveControlEvent)
        .Field("onChangeMovementTypeEvent", &MCharacter::onChangeMovementTypeEvent)
        .Field("OnGroundHitEvent", &MCharacter::OnGroundHitEvent)
        .Field("OnMovementHitEvent", &MCharacter::OnMovementHitEvent)
        .Field("OnTriggerEnterEvent", &MCharacter::OnTriggerEnterEvent)
        .Field("OnTriggerExitEvent", &MCharacter::OnTriggerExitEvent)
        .Field("OnMelee_PrepareReceiveDamageEvent", &MCharacter::OnMelee_PrepareReceiveDamageEvent);
}

// Life

void MCharacter::OnFirstFrame() {
    // A second set-up would switch off the controls of a hero who was given them before his first frame.
    if (!isInitialized) Initialized();
}

void MCharacter::Initialized() {
    // A listener of the first steps may reset the character, which sets it up: that call must not start again.
    if (isInitialized || isInitializing) return;
    // Comes before the flag below: if a missing part throws here, the flag is still down and a
    // later call can try again.
    FindParts();
    isInitializing = true;
    InitHp();  // Before others can see it: a character without hit points is found dead.
    ActiveObject(true);
    // Needs the motor from `FindParts`, since it also puts the character on its normal layer.
    ClearState();
    staminaProperty.InitValue(Owner());
    CollectAbilities();

    // One part that fails is logged and left out; every other part is still set up.
    characterMotor->SetController(*this);
    Guarded([&] { mCharacterAnim->Initiazlied(); });
    for (const auto& component : Owner().GetComponents<IMCharacterComponent>()) {
        Guarded([&] { component->Initialized(); });
    }
    // The list runs from the highest priority down, so the numbers do too: three abilities get 2,
    // 1 and 0. The number is taken before the call, so an ability that throws in its set-up still
    // uses up its own.
    int priority = int(characterAbilities.size());
    for (const auto& ability : characterAbilities) Guarded([&] { ability->Initiazlied(*this, --priority); });
    isInitialized = true;
}

// The animator, the motor and the animation bridge are required; target, melee manager and
// pathfinding may stay empty. A parent or locomotion ability that is already set is kept. The
// parent must be settled first, as the locomotion ability is looked up beneath it.
void MCharacter::FindParts() {
    if (!MCharacterManager::Instance()) throw EngineError("\"{}\" needs an MCharacterManager", Owner().Path());
    anim = Owner().Require<Animator>();
    characterMotor = Owner().Require<CharacterMotor>();
    mCharacterAnim = Owner().Require<MCharacterAnim>();
    if (!characterAbilities_Parent) characterAbilities_Parent = RequireChild(Owner(), "Components/Abilities");
    if (!defaultLocomotion) {
        defaultLocomotion =
            RequireChild(*characterAbilities_Parent, "MLocomotionAbility").Require<MLocomotionAbility>();
    }
    mCharacterTarget = Owner().GetComponent<MCharacterTarget>();
    mMeleeManager = Owner().GetComponent<MMeleeManager>();
    mCharacterPathfinding = Owner().GetComponent<MCharacterPathfinding>();
}

// Clears flags and input only. Hit points, stamina, running abilities and `control_Active` are
// left to the callers.
void MCharacter::ClearState() {
    SetLayers(LayerState::Normal);
    isIdling = isMoving = isAiming = false;
    isDead = isImmortal = isImmunity = isEvasion = isDefense = false;
    input_Movement = input_Look = Vec2(0);
    input_Speed = 0;
}

// On a character not yet set up this does the set-up first; otherwise that call returns at once.
// Flags are cleared before hit points are refilled, and abilities are stopped before any is reset.
// The event comes last, so listeners see the finished state.
void MCharacter::ResetCharacter() {
    Initialized();
    ClearState();
    ResetHp(true, 1);
    StopAllAbilities();
    for (const auto& ability : characterAbilities) {
        if (ability) ability->Reset();
    }
    ResetRootMotionUseWithBackup();
    OnResetCharacterEvent.Raise();
}

void MCharacter::ResetPositionAndRotation(Vec3 position, Quat rotation) {
    // Asks the object for the motor instead of using the stored one, so it also works before the
    // set-up.
    Owner().Require<CharacterMotor>().Teleport(position, rotation);
    OnResetPositionAndRotationEvent.Raise(position, rotation);
}

// Needs a manager, which `FindParts` has checked by the time the set-up calls this. Listeners are
// told after the manager's list has changed.
void MCharacter::ActiveObject(bool value) {
    Owner().SetActive(value);
    const Ref<MCharacterManager> manager = MCharacterManager::Instance();
    value ? manager->AddCharacter(this) : manager->RemoveCharacter(this);
    OnActiveObjectEvent.Raise(value);
}

void MCharacter::ActiveControl(bool value) {
    // Changed before the abilities stop, so code that runs while they stop already reads the new
    // value.
    control_Active = value;
    StopAllAbilities();
    OnActiveControlEvent.Raise(value);
}

void MCharacter::OnDestroy() {
    // The manager may already be gone when the character is destroyed, so here its absence is no
    // error.
    if (const Ref<MCharacterManager> manager = MCharacterManager::Instance()) manager->RemoveCharacter(this);
}

void MCharacter::SetLayers(LayerState state) {
    // The object's own layer and the mask its motor collides with change together; setting one
    // alone would leave the two in different states.
    const auto use = [this](std::string_view layerName, LayerMask collidable) {
        Owner().SetLayer(Layer::Named(layerName));
        characterMotor->collidableLayers = collidable;
    };
    switch (state) {
        case LayerState::Normal: return use(layerName_Normal, colidable_NormalLM);
        case LayerState::Dead: return use(layerName_Dead, colidable_DeadLM);
        case LayerState::Evasion: return use(layerName_Evasion, coliable_Evasion);
    }
}

// The frame

void MCharacter::OnFrame() {
    if (!isInitialized) return;
    // Measured once, so a time scale changed during the frame reaches these three steps only in
    // the next one.
    const float deltaTime = DeltaTime();
    UpdateControl(deltaTime);
    UpdateAbilities(deltaTime);
    UpdateAnim(deltaTime);
}

void MCharacter::UpdateControl(float) {
    // Cleared before the test of `control_Active`, so a character without control passes on zeros
    // and not the last frame's movement. Listeners add to these values, so without the clearing
    // they would pile up.
    cal_LookPlanarDirection = cal_MovementDirection = Vec3(0);
    cal_Movement = cal_MovementMultiSpeed = Vec2(0);
    cal_Pitch = cal_YawAngle = cal_YawAngleMultiSpeed = 0;
    if (!control_Active) return;
    OnUpdateControl_Callback.Raise(cal_Movement, cal_YawAngle, cal_Pitch);
    UpdateControlMovement();
    UpdateControlRotation();
    input_Look = Vec2(0);
}

void MCharacter::UpdateControlMovement() {
    if (cal_AllowMovement) cal_MovementMultiSpeed = cal_Movement;
    // Measures the movement after the filter, so a character whose movement is disallowed counts
    // as standing however hard it is steered. The limit is on the square: a length of 0.05 gives
    // 0.0025 and stands, 0.2 gives 0.04 and moves.
    isMoving = LengthSquared(cal_MovementMultiSpeed) > standingMovement;
}

void MCharacter::UpdateControlRotation() {
    // When turning is disallowed, the value stays at the zero set at the start of `UpdateControl`.
    if (cal_AllowRotation) cal_YawAngleMultiSpeed = cal_YawAngle * cal_YawSpeed;
}

void MCharacter::UpdateAnim(float deltaTime) {
    // Raised first, so what listeners change here still reaches the animator in this frame.
    OnUpdateAnim_Callback.Raise(deltaTime);
    MCharacterAnim& bridge = *mCharacterAnim;
    bridge.SetParam_Horizontal(cal_MovementMultiSpeed.x, deltaTime, MCharacterAnim::defaultDamping);
    bridge.SetParam_Forward(cal_MovementMultiSpeed.y, deltaTime, MCharacterAnim::defaultDamping);
    bridge.SetParam_Yaw(cal_YawAngleMultiSpeed, deltaTime, MCharacterAnim::defaultDamping);
    bridge.SetParam_Speed(input_Speed, deltaTime, MCharacterAnim::defaultDamping);
    bridge.SetParam_Pitch(cal_Pitch, deltaTime, 0);
    bridge.SetParam_IsMoving(isMoving);
    bridge.SetParam_IsAiming(isAiming);
    UpdateAnim_AbilitiesParameteresDirty(deltaTime);
}

void MCharacter::SwitchMovementType() {
    const MovementType last = control_MovementType;
    control_MovementType = last == MovementType::ThirdPersonAdventure ? MovementType::ThirdPersonCombat
                                                                      : MovementType::ThirdPersonAdventure;
    // The field already holds the new type when listeners run, which is why the old one is passed
    // along.
    onChangeMovementTypeEvent.Raise(last, control_MovementType);
}

Ref<MCharacter> MCharacter::Target() const {
    return mCharacterTarget ? mCharacterTarget->target : nullptr;
}

// Turns at once and stays upright: only the part of the direction across `up` counts. With up
// along Y, an offset of (3, 5, 4) becomes (3, 0, 4) and then (0.6, 0, 0.8). A point straight above
// or below leaves no direction, and the rotation is kept.
void MCharacter::LookToPosition(Vec3 position) {
    const Vec3 up = characterMotor->Up();
    const Vec3 direction = Normalized(ProjectOnPlane(position - characterMotor->Position(), up));
    if (direction != Vec3(0)) characterMotor->SetRotation(LookRotation(direction, up));
}

void MCharacter::LookToTarget() {
    if (const Ref<MCharacter> target = Target()) LookToPosition(target->Owner().Position());
}

void MCharacter::OnDrawGizmos() {
    // There is no motor to ask before the set-up.
    if (!isInitialized) return;
    const Vec3 feet = Owner().DrawPosition(), velocity = characterMotor->Velocity();
    const Vec3 vertical = Project(velocity, characterMotor->Up());
    // Yellow is the steering direction, white the velocity, green its part along `up` and blue the
    // rest. A velocity of (3, -4, 0) with up along Y draws green (0, -4, 0) and blue (3, 0, 0).
    Gizmos::Line(feet, feet + cal_MovementDirection, {1, 1, 0});
    Gizmos::Line(feet, feet + velocity, {1, 1, 1});
    Gizmos::Line(feet, feet + vertical, {0, 1, 0});
    Gizmos::Line(feet, feet + velocity - vertical, {0, 0.5f, 1});
}

// Taking a blow

void MCharacter::OnReceiveAttack(MDamage& mDamage, IMMeleeFighter*) {
    // Must precede `TryBlock`, which reads the guard that a listener may raise here.
    OnMelee_PrepareReceiveDamageEvent.Raise(mDamage);
    const bool isBlocked = TryBlock(mDamage);
    mDamage.result_IsCharacter = true;
    // An evading character is missed unless the attack ignores evasion. A blocked blow still
    // counts as a hit but does not pass: `result_Hit` is true and `result_HitPass` false.
    mDamage.result_Hit = !isEvasion || mDamage.sMAttackData.ignoreEvasion;
    mDamage.result_HitPass = mDamage.result_Hit && !isBlocked;
    // Called for misses and blocks too, so the results must be filled in before it.
    OnReceiveDamage(mDamage);
    // Read last, to take in a death from this very blow.
    mDamage.result_Kill = isDead;
}

// Every condition is tested before anything changes, so a refused block costs no stamina and
// leaves the damage whole. A blow without a sender cannot be blocked, because the test needs the
// position it comes from.
bool MCharacter::TryBlock(MDamage& mDamage) {
    if (!isDefense || mDamage.sMAttackData.ignoreDefense || !mDamage.sender) return false;
    // Looks again for a melee manager that was absent at the set-up and may have been added since.
    if (!mMeleeManager) mMeleeManager = Owner().GetComponent<MMeleeManager>();
    if (!mMeleeManager || !mMeleeManager->CanBlockAttack(mDamage.sender->Position())) return false;
    if (!staminaProperty.CanDecreaseValue(mDamage.staminaBlockCost)) return false;

    mDamage.ReduceDamage(float(mMeleeManager->currentDefenseRate));
    staminaProperty.currentValueRecoveryDelay = mDamage.staminaBlockRecoveryDelay;
    staminaProperty.DecreaseValue(mDamage.staminaBlockCost);
    return true;
}

}  // namespace MCharacterController
