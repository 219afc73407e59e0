#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "combat/character/IMCharacterComponent.h"
#include "combat/character/IMMeleeFighter.h"
#include "combat/character/MCharacterAnim.h"
#include "combat/character/MCharacterProperty.h"
#include "combat/character/MHealthController.h"
#include "engine/physics/CharacterMotor.h"

namespace MCharacterController {

class AMCharacterAbility;
class MCharacterPathfinding;
class MCharacterTarget;
class MMeleeManager;

/// The axes along which root motion moves a character.
enum class MovementAxis { XYZ, XY, YZ, ZX };

enum class MovementType {
    /// Runs where the stick points, and turns that way.
    ThirdPersonAdventure,
    /// Strafes, facing where the camera looks or, for an enemy, its target.
    ThirdPersonCombat,
};

/// Chooses one of a character's three layers, and with it what its motor collides with.
enum class LayerState { Normal, Dead, Evasion };

class IMTargetable {
public:
    virtual void OnTarget() = 0;
    virtual void OnUntarget() = 0;

protected:
    ~IMTargetable() = default;
};

using OnActiveEvent = Event<bool>;
/// What the motor touched, the normal, the point, and whether it can be stood on.
using OnHitEvent = Event<Collider&, Vec3, Vec3, const HitStability&>;
using OnTriggerEvent = Event<Collider&>;
/// The old type, then the new.
using OnChangeMovementTypeEvent = Event<MovementType, MovementType>;
using OnResetPositionAndPositionEvent = Event<Vec3, Quat>;

/// Every fighter. A frame runs control, then the abilities, then the animator's parameters; in a physics step the
/// locomotion ability steers the motor by the root motion of the step before. Abilities, input and AI meet in its
/// public fields. docs/characters.md tells the whole story.
class MCharacter : public MHealthController, public IMotorController, public IMTargetable, public IMMeleeFighter {
public:
    static void Describe(Type<MCharacter>& type);

    /// Shows the object and sets it up, at its first frame unless somebody asks sooner. Only the first call counts.
    /// Throws when the object lacks a component or child that it needs.
    virtual void Initialized();
    bool IsInitialized() const { return isInitialized; }
    virtual void Clear() {}
    virtual void ResetCharacter();
    virtual void ResetPositionAndRotation(Vec3 position, Quat rotation);
    /// Shows or hides the object. Nobody can find a hidden character.
    virtual void ActiveObject(bool value);
    /// Either way, every running ability stops, a knock-down too. Only a death starts again by itself.
    virtual void ActiveControl(bool value);
    void SwitchMovementType();

    void LookToPosition(Vec3 position);
    void LookToTarget();
    /// It takes effect at the next step on the ground.
    virtual void AddVelocity(Vec3 velocity) { cal_ExternalVelocity += velocity; }
    void SetLayers(LayerState state);
    /// Whether control may move and turn the character. Root motion does so regardless.
    void AllowSteering(bool value) { cal_AllowMovement = cal_AllowRotation = value; }
    /// The frame's or the step's length on the character's own time scale.
    float DeltaTime() const { return Time::Delta() * control_CustomTimeScale; }

    bool IsIdling() const { return isIdling; }
    void SetIsIdling(bool value) { isIdling = value; }
    bool IsMoving() const { return isMoving; }
    void SetIsMoving(bool value) { isMoving = value; }
    bool IsAiming() const { return isAiming; }
    void SetIsAiming(bool value) { isAiming = value; }

    // These throw before the set-up.
    SceneObject& Trans() const { return Owner(); }
    Animator& Anim() const { return *anim; }
    CharacterMotor& Motor() const { return *characterMotor; }
    MCharacterAnim& CharacterAnim() const { return *mCharacterAnim; }
    // These are empty for a character that has none.
    Ref<MCharacterTarget> CharacterTarget() const { return mCharacterTarget; }
    Ref<MMeleeManager> MeleeManager() const { return mMeleeManager; }
    Ref<MCharacterPathfinding> Pathfinding() const { return mCharacterPathfinding; }
    /// Whom it is fighting.
    Ref<MCharacter> Target() const;

    void OnTarget() override {}
    void OnUntarget() override {}
    void OnReceiveAttack(MDamage& mDamage, IMMeleeFighter* attacker) override;
    void OnEnableAttack() override {}
    void OnDisableAttack() override {}
    void OnRecoil(const SMAttackData&) override {}

    // The ability scheduler (MCharacterScheduler.cpp)

    /// Asking `CanActive` consumes a latch, so a press that is then blocked is lost rather than retried.
    /// Only abilities of the same or a higher priority can block, unless `ignoreCheckPriority` lets all of them.
    virtual bool TryActiveAbilities(Ref<AMCharacterAbility> ability, bool ignoreCheckCanActive = false,
                                    bool ignoreCheckBlock = false, bool ignoreCheckPriority = false);
    virtual bool TryDeactiveAbilities(Ref<AMCharacterAbility> ability, bool forceStop);
    /// By the name of its class.
    bool TryGetAbilities(std::string_view characterAbilityName, Ref<AMCharacterAbility>& ability) const;
    template <class T>
    bool TryGetAbilities(Ref<T>& ability) const {
        static const int id = AbilityIdOf(typeid(T));
        const Ref<AMCharacterAbility> found = FindAbility(id);
        ability = found.template As<T>();
        return bool(found);
    }
    static int AbilityIdOf(const std::type_info& abilityClass);
    /// Highest priority first.
    std::span<const Ref<AMCharacterAbility>> ActiveAbilities() const { return activeCharacterAbilities; }

    /// Gives the animator the id, int and float of the highest running abilities that have one: now, or at the end of
    /// the character's frame.
    void UpdateAnim_AbilitiesParameters(float deltaTime, bool immediately);
    void UpdateAnim_AbilitiesParameteresDirty(float deltaTime);
    /// Gives the animator this ability's int and float, if it is showing that ability.
    void UpdateAnim_AbilityParameters(Ref<AMCharacterAbility> aMCharacterAbility, float dampingTime);

    /// Sets the two flags until the reset, or until the next ability takes them over.
    void SetupRootMotionUseWithBackup(bool useMovePosition, bool useMoveRotation);
    void ResetRootMotionUseWithBackup();

    // Control

    bool control_Active = true;
    float control_CustomTimeScale = 1;
    MovementAxis control_MovementAxis = MovementAxis::XYZ;
    MovementType control_MovementType = MovementType::ThirdPersonAdventure;

    Vec2 input_Movement{0};
    /// Lasts one frame.
    Vec2 input_Look{0};
    /// How hard it sprints, 0..1.
    float input_Speed = 0;
    /// Asks the camera to come round behind the character.
    bool forceLookMatchMove = false;

    // What control made of this frame. The "MultiSpeed" values are zero while an ability disallows them.

    float cal_BackwardSpeed = 0.75f;
    /// The share of the wanted turn that is made in a second. Above the step rate, turns are instant.
    float cal_RotationSpeed = 1;
    float cal_YawSpeed = 1;
    bool cal_AllowMovement = true, cal_AllowRotation = true;
    /// Sideways and forward, in the character's own frame.
    Vec2 cal_Movement{0}, cal_MovementMultiSpeed{0};
    /// Degrees.
    float cal_YawAngle = 0, cal_YawAngleMultiSpeed = 0, cal_Pitch = 0;
    Vec3 cal_LookDirection{0}, cal_LookPlanarDirection{0}, cal_MovementDirection{0};
    Vec3 cal_ExternalVelocity{0};

    // Physics

    std::string layerName_Normal = "Character";
    std::string layerName_Dead = "Character Dead";
    std::string layerName_Evasion = "Character Evasion";
    LayerMask colidable_NormalLM, colidable_DeadLM, coliable_Evasion;

    Vec3 airGravity{0, -30, 0};
    float airMaxVelocity = 10, airAcceleration = 5, airDrag = 0.1f;

    Vec3 physics_LocalVelocity{0};
    float physics_LocalVelocityY = 0, physics_LocalVelocityXZ = 0;

    // Root motion: the "CanCal" flags gather it, the "Use" flags let it move the character.

    bool rootMotion_CanCalMove = true;
    bool rootMotion_CanCalMovePosition = true, rootMotion_UseMovePosition = true;
    /// Follows the ground, and gives way to gravity and air control off it.
    bool rootMotion_UseMovePositionWithGravity = true;
    float rootMotion_MovePositionMultiplier = 1;
    Vec3 rootMotion_Velocity{0}, rootMotion_LocalDeltaPosition{0}, rootMotion_DeltaPosition{0};
    bool rootMotion_CanCalMoveRotation = true, rootMotion_UseMoveRotation = false;
    /// Also the share of the turn to its target that a tracking attack makes in each step; above 1 that overshoots.
    float rootMotion_MoveRotationMultiplier = 10;
    Quat rootMotion_DeltaRotation = noRotation, rootMotion_DeltaRotationCalculated = noRotation;

    MCharacterProperty staminaProperty;
    bool animAbilityParam_Dirty = false;

    Event<> OnResetCharacterEvent;
    OnResetPositionAndPositionEvent OnResetPositionAndRotationEvent;
    OnActiveEvent OnActiveObjectEvent, OnActiveControlEvent;
    OnChangeMovementTypeEvent onChangeMovementTypeEvent;
    OnHitEvent OnGroundHitEvent, OnMovementHitEvent;
    OnTriggerEvent OnTriggerEnterEvent, OnTriggerExitEvent;
    /// Before a melee blow is judged: the last moment to raise a guard.
    OnReceiveDamageEvent OnMelee_PrepareReceiveDamageEvent;

    /// Whoever steers adds to the movement, the yaw and the pitch.
    Event<Vec2&, float&, float&> OnUpdateControl_Callback;
    // These carry the delta time.
    Event<float> OnUpdateAbilities_Callback, OnUpdateAnim_Callback, OnFixedUpdateAbilities_Callback;
    Event<float> OnAnimatorMovePosition_Callback, OnAnimatorMoveRotation_Callback;
    Event<> OnAnimUpdateParameters_Callback;
    // The value before the locomotion ability's turn, the value to change, and the step's length.
    Event<Quat, Quat&, float> OnUpdateRotation_Callback;
    Event<Vec3, Vec3&, float> OnUpdateVelocity_Callback;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnRootMotion() override;
    void OnTriggerEnter(Collider& other) override { OnTriggerEnterEvent.Raise(other); }
    void OnTriggerExit(Collider& other) override { OnTriggerExitEvent.Raise(other); }
    void OnDrawGizmos() override;
    void OnDestroy() override;

    virtual void UpdateControl(float deltaTime);
    virtual void UpdateControlMovement();
    virtual void UpdateControlRotation();
    virtual void UpdateAbilities(float deltaTime);

    // The motor's calls (MCharacterMotion.cpp, with the rest of the physics step and root motion)

    void UpdateRotation(Quat& rotation, float deltaTime) override;
    void UpdateVelocity(Vec3& velocity, float deltaTime) override;
    void OnGroundHit(Collider& collider, Vec3 normal, Vec3 point, const HitStability& stability) override;
    void OnMovementHit(Collider& collider, Vec3 normal, Vec3 point, const HitStability& stability) override;
    void AfterCharacterUpdate(float deltaTime) override;

    bool isInitialized = false, isIdling = false, isMoving = false, isAiming = false;
    /// Between the start and the end of the set-up.
    bool isInitializing = false;

private:
    void FindParts();
    void ClearState();
    void UpdateAnim(float deltaTime);
    void GatherRootPosition();
    void GatherRootRotation();
    bool TryBlock(MDamage& mDamage);

    void CollectAbilities();
    Ref<AMCharacterAbility> FindAbility(int abilityID) const;
    AMCharacterAbility& LocomotionAbility();
    bool IsBlocked(const AMCharacterAbility& ability, bool byAnyPriority) const;
    void StopAbilitiesFor(const AMCharacterAbility& ability);
    void StopAllAbilities();
    void RenumberActiveAbilities();

    Ref<Animator> anim;
    Ref<CharacterMotor> characterMotor;
    Ref<MCharacterAnim> mCharacterAnim;
    Ref<MCharacterTarget> mCharacterTarget;
    Ref<MMeleeManager> mMeleeManager;
    Ref<MCharacterPathfinding> mCharacterPathfinding;

    Ref<SceneObject> characterAbilities_Parent;
    /// Both highest priority first. The second never grows beyond the room that it gets at set-up.
    ObjectHeap::Vector<Ref<AMCharacterAbility>> characterAbilities, activeCharacterAbilities;
    Ref<AMCharacterAbility> defaultLocomotion, activeLocomotionAbility;

    bool rootMotionUseMoveBackup = false;
    bool lastRootMotionUseMovePosition = false, lastRootMotionUseMoveRotation = false;
};

}  // namespace MCharacterController
