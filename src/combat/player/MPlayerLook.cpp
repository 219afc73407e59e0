/*
 * Turns look and movement input into the hero's motion and the view of him. On a control update
 * the look input moves a target rotation for the rig in use, within pitch limits, and movement,
 * yaw and pitch are added for the character. After the frame UpdateCam draws the last rotation
 * towards the target and writes it to the pivot that the camera follows. Directions come from the
 * last rotation, so they fit the smoothed view. Without look input, the adventure rig turns by
 * itself towards the movement, or behind the character after a wait.
 */
#include "combat/player/MPlayerLook.h"

#include "engine/platform/Cursor.h"
#include "engine/render/VirtualCamera.h"

namespace MCharacterController {
namespace {

/// Degrees below the horizon to which the automatic look returns.
constexpr float restPitch = 20;
/// A stick tilted no further than this does not turn the character.
constexpr float turningDeadZone = 0.1f;

// For unit vectors this is 0 when aligned, 1 at a right angle and 2 when opposite, and negative
// when the turn from the first to the second runs against the axis. An exact 2 stays positive, so
// that rounding in the cross product does not choose the side.
float SignedRatio(Vec3 from, Vec3 to, Vec3 axis) {
    const float ratio = 1 - Dot(from, to);
    return Dot(Cross(from, to), axis) < 0 && ratio != 2 ? -ratio : ratio;
}

// Signed, so that the character turns the shorter way: a yaw of 270 comes back as -90.
float YawTowards(Vec3 heading, Vec3 characterUp, Quat characterRotation) {
    const float yaw = ToEuler(Inverse(characterRotation) * LookRotation(heading, characterUp)).y;
    return yaw > 180 ? yaw - 360 : yaw;
}

void Aim(VirtualCamera& camera, SceneObject& pivot) {
    camera.follow = camera.lookAt = pivot;
}

}  // namespace

void MPlayerLook::Describe(Type<MPlayerLook>& type) {
    type.Field("lookAdventureTrans", &MPlayerLook::lookAdventureTrans)
        .Field("lookCombatTrans", &MPlayerLook::lookCombatTrans)
        .Field("thirdPersonAdventureCM", &MPlayerLook::thirdPersonAdventureCM)
        .Field("thirdPersonCombatCM", &MPlayerLook::thirdPersonCombatCM)
        .Field("thirdPersonAimCM", &MPlayerLook::thirdPersonAimCM)
        .Field("lookSmoothSpeed", &MPlayerLook::lookSmoothSpeed)
        .Field("lookMaxMag", &MPlayerLook::lookMaxMag)
        .Field("lookAdventure_Speed", &MPlayerLook::lookAdventure_Speed)
        .Field("lookCombat_Speed", &MPlayerLook::lookCombat_Speed)
        .Field("lookAim_Speed", &MPlayerLook::lookAim_Speed)
        .Field("lookInvertX", &MPlayerLook::lookInvertX)
        .Field("lookInvertY", &MPlayerLook::lookInvertY)
        .Field("pitchUp", &MPlayerLook::pitchUp)
        .Field("pitchDown", &MPlayerLook::pitchDown)
        .Field("lookWhenMovementSpeed", &MPlayerLook::lookWhenMovementSpeed)
        .Field("lookWhenIdleSpeed", &MPlayerLook::lookWhenIdleSpeed)
        .Field("lookWhenIdleTime", &MPlayerLook::lookWhenIdleTime)
        .Field("stopLookWhenFreeCursor", &MPlayerLook::stopLookWhenFreeCursor)
        .Method("SwitchLockCursor", &MPlayerLook::SwitchLockCursor);
}

void MPlayerLook::Initialized() {
    mCharacter = Owner().Require<MCharacter>();
    if (!lookAdventureTrans || !lookCombatTrans || !thirdPersonAdventureCM || !thirdPersonCombatCM ||
        !thirdPersonAimCM) {
        throw EngineError("The MPlayerLook of \"{}\" lacks one of its two pivots or three cameras", Owner().Path());
    }
    Aim(*thirdPersonAdventureCM, *lookAdventureTrans);
    Aim(*thirdPersonCombatCM, *lookCombatTrans);
    Aim(*thirdPersonAimCM, *lookCombatTrans);
    // These must be filled before ChangeMovementType(true), which copies one of them to both rigs.
    lastLookAdventureRotation = lookAdventureTrans->Rotation();
    lastLookCombatRotation = lookCombatTrans->Rotation();
    ChangeLockCursor(false);
    ChangeMovementType(true);

    mCharacter->OnActiveControlEvent.Add(this, &MPlayerLook::OnActiveControlEvent);
    mCharacter->OnUpdateControl_Callback.Add(this, &MPlayerLook::MCharacter_OnUpdateControl_Callback);
    mCharacter->onChangeMovementTypeEvent.Add(this, &MPlayerLook::OnChangeMovementTypeEvent);
}

void MPlayerLook::ResetLook() {
    const CharacterMotor& motor = mCharacter->Motor();
    SetRigs(LookRotation(motor.Forward(), motor.Up()));
    ChangeMovementType(true);
    lookWhenIdleCd = 0;
}

void MPlayerLook::ChangeLockCursor(bool lockLook) {
    isLockCursor = lockLook;
    Cursor::SetLocked(lockLook);
}

void MPlayerLook::ChangeMovementType(bool changeMovementType) {
    const bool isCombat = IsCombat();
    // Takes the rotation of the rig that is not in use now, so that a switch of mode carries the
    // old view over.
    if (changeMovementType) SetRigs(isCombat ? lastLookAdventureRotation : lastLookCombatRotation);
    // The three conditions exclude one another, so one camera is active at a time.
    thirdPersonAdventureCM->Owner().SetActive(!isCombat);
    thirdPersonCombatCM->Owner().SetActive(isCombat && !mCharacter->IsAiming());
    thirdPersonAimCM->Owner().SetActive(isCombat && mCharacter->IsAiming());
}

// Last and target become equal, which leaves UpdateCam nothing to smooth: the view snaps.
void MPlayerLook::SetRigs(Quat rotation) {
    targetLookAdventureRotation = lastLookAdventureRotation = rotation;
    targetLookCombatRotation = lastLookCombatRotation = rotation;
    lookAdventureTrans->SetRotation(rotation);
    lookCombatTrans->SetRotation(rotation);
}

void MPlayerLook::OnAfterFrame() {
    if (mCharacter) UpdateCam(Time::Delta());
}

void MPlayerLook::UpdateCam(float deltaTime) {
    const auto smooth = [share = lookSmoothSpeed * deltaTime](SceneObject& pivot, Quat& last, Quat target) {
        // A quaternion and its negative are the same rotation, so the one nearer to last is used
        // and the blend goes the short way. Blending changes the length, hence the normalizing.
        // With a speed of 10 and a frame of 0.02 seconds the share is 0.2.
        last = glm::normalize(Lerp(last, glm::dot(last, target) < 0 ? -target : target, share));
        pivot.SetRotation(last);
    };
    if (IsCombat()) {
        smooth(*lookCombatTrans, lastLookCombatRotation, targetLookCombatRotation);
    } else {
        smooth(*lookAdventureTrans, lastLookAdventureRotation, targetLookAdventureRotation);
    }
}

// Adds to its arguments and does not assign them, because other listeners on the same callback,
// such as the pathfinding ability's Steer, contribute too.
void MPlayerLook::MCharacter_OnUpdateControl_Callback(Vec2& movement, float& yawAngle, float& pitch) {
    MCharacter& character = *mCharacter;
    const Vec2 input = character.input_Movement;
    const Vec3 up = character.Motor().Up();
    const Quat facing = character.Motor().Rotation();
    const Quat rig = IsCombat() ? lastLookCombatRotation : lastLookAdventureRotation;
    const bool canLook = isLockCursor || !stopLookWhenFreeCursor;

    if (IsCombat()) {
        movement += Cal_MovementCombat(input);
        yawAngle += Cal_YawAngleCombat(input, up, facing, rig * Axis::forward);
        if (canLook) pitch += Cal_LookCombatRotation(character.input_Look, Time::Delta());
    } else {
        const Vec2 look = WithAutomaticLook(character.input_Look, Time::Delta());
        movement += Cal_MovementAdventure(input);
        yawAngle += Cal_YawAngleAdventure(input, up, facing, rig);
        if (canLook) pitch += Cal_LookAdventureRotation(look, Time::Delta());
    }
    character.cal_LookDirection = rig * Axis::forward;
    character.cal_LookPlanarDirection = Cal_LookPlanarDirection(up, rig);
    character.cal_MovementDirection = Cal_MovementDirection(input, up, character.cal_LookPlanarDirection);
}

Vec2 MPlayerLook::WithAutomaticLook(Vec2 look, float deltaTime) {
    // The request counts once: reading it clears it. It ends the idle wait, but input in this
    // frame starts the wait again below.
    if (std::exchange(mCharacter->forceLookMatchMove, false)) lookWhenIdleCd = 0;
    const Vec2 input = mCharacter->input_Movement;
    if (look != Vec2(0) || input != Vec2(0)) lookWhenIdleCd = lookWhenIdleTime;
    if (look != Vec2(0)) return look;

    const CharacterMotor& motor = mCharacter->Motor();
    const Quat rig = lastLookAdventureRotation;
    const float tilt = Cal_RatioLookUp(motor.Up(), rig);
    if (input != Vec2(0)) return Vec2(Cal_RatioLookMove(input, motor.Up(), rig), tilt) * lookWhenMovementSpeed;
    if (lookWhenIdleCd <= 0) return Vec2(Cal_RatioLookIdle(motor.Forward(), motor.Up(), rig), tilt) * lookWhenIdleSpeed;
    lookWhenIdleCd -= deltaTime;
    return look;
}

float MPlayerLook::Cal_LookAdventureRotation(Vec2 input_Look, float deltaTime) {
    return TurnRig(targetLookAdventureRotation, input_Look, lookAdventure_Speed, deltaTime);
}

float MPlayerLook::Cal_LookCombatRotation(Vec2 input_Look, float deltaTime) {
    return TurnRig(targetLookCombatRotation, input_Look, mCharacter->IsAiming() ? lookAim_Speed : lookCombat_Speed,
                   deltaTime);
}

// Works on the target relative to the character, so that the pitch limits are measured from his
// own axes. Negative pitch is up. A stored 350 is read as -10; a turn of -5 makes -15, which goes
// back as 345 if pitchUp allows it. The look is cut to lookMaxMag before the speed is applied.
float MPlayerLook::TurnRig(Quat& target, Vec2 look, Vec2 speed, float deltaTime) const {
    const Quat facing = mCharacter->Motor().Rotation();
    const Vec3 angles = ToEuler(Inverse(facing) * target);
    const Vec2 sense(lookInvertX ? -1 : 1, lookInvertY ? 1 : -1);
    const Vec2 turn = ClampLength(look, lookMaxMag) * sense * speed * deltaTime;
    // Clamped as a signed angle, so that no flick is fast enough to pass one limit and land at the other.
    const float pitch = Repeat(Clamp(DeltaAngle(0, angles.x) + turn.y, -pitchUp, pitchDown), 360);
    target = facing * FromEuler({pitch, angles.y + turn.x, 0});
    return pitch;
}

// A full stick to the right gives 1 and to the left -1; straight ahead gives 0, and the turning
// stops.
float MPlayerLook::Cal_RatioLookMove(Vec2 input_Movement, Vec3 characterUp, Quat lookRotation) {
    const Vec3 planar = Cal_LookPlanarDirection(characterUp, lookRotation);
    return SignedRatio(planar, Cal_MovementDirection(input_Movement, characterUp, planar), characterUp);
}

float MPlayerLook::Cal_RatioLookIdle(Vec3 characterForward, Vec3 characterUp, Quat lookRotation) {
    return SignedRatio(Cal_LookPlanarDirection(characterUp, lookRotation), characterForward, characterUp);
}

float MPlayerLook::Cal_RatioLookUp(Vec3 characterUp, Quat lookRotation) {
    const Vec3 right = lookRotation * Axis::right;
    const Vec3 rest = AngleAxis(restPitch, right) * Cal_LookPlanarDirection(characterUp, lookRotation);
    return SignedRatio(rest, lookRotation * Axis::forward, right);
}

float MPlayerLook::Cal_YawAngleAdventure(Vec2 input_Movement, Vec3 characterUp, Quat characterRotation,
                                         Quat lookRotation) {
    // Compares squares, so the limit is 0.01. Returning here also keeps a zero input from being
    // normalized.
    if (LengthSquared(input_Movement) <= turningDeadZone * turningDeadZone) return 0;
    const Vec3 heading = lookRotation * Normalized(Vec3(input_Movement.x, 0, input_Movement.y));
    return YawTowards(heading, characterUp, characterRotation);
}

// The stick is ignored, as the heading in combat is the look itself. A zero direction gives no
// turn, which covers Steer when the agent has no velocity.
float MPlayerLook::Cal_YawAngleCombat(Vec2, Vec3 characterUp, Quat characterRotation, Vec3 lookForward) {
    return lookForward == Vec3(0) ? 0 : YawTowards(lookForward, characterUp, characterRotation);
}

// Looking straight up or down leaves no forward part on the plane, so the rig's up axis gives the
// direction instead.
Vec3 MPlayerLook::Cal_LookPlanarDirection(Vec3 characterUp, Quat lookRotation) {
    const Vec3 planar = Normalized(ProjectOnPlane(lookRotation * Axis::forward, characterUp));
    return planar != Vec3(0) ? planar : Normalized(ProjectOnPlane(lookRotation * Axis::up, characterUp));
}

// The input's length is kept: half a tilt gives a vector of half length.
Vec3 MPlayerLook::Cal_MovementDirection(Vec2 input_Movement, Vec3 characterUp, Vec3 lookPlanarDirection) {
    return LookRotation(lookPlanarDirection, characterUp) * Vec3(input_Movement.x, 0, input_Movement.y);
}

}  // namespace MCharacterController
