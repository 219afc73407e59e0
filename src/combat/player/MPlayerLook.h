#pragma once

#include "combat/character/MCharacter.h"

namespace Engine {
class VirtualCamera;
}

namespace MCharacterController {

/// Turns the player's movement and look input into the character's control values, and steers the pivots that the
/// cameras follow. In adventure movement the camera drifts behind the hero; in combat movement he turns to the camera.
/// A pitch is an Euler angle: from 0 up it looks down, from 360 down it looks up.
class MPlayerLook : public Component {
public:
    static void Describe(Type<MPlayerLook>& type);

    void Initialized();
    /// Puts the cameras straight behind the character.
    void ResetLook();
    bool IsLockCursor() const { return isLockCursor; }
    void ChangeLockCursor(bool lockLook);
    void SwitchLockCursor() { ChangeLockCursor(!isLockCursor); }
    /// Switches to the camera of the character's movement type; when asked, that takes over the other's rotation.
    void ChangeMovementType(bool changeMovementType);
    void UpdateCam(float deltaTime);

    /// Both turn their rig's target by a frame's look input, and return its pitch.
    float Cal_LookAdventureRotation(Vec2 input_Look, float deltaTime);
    float Cal_LookCombatRotation(Vec2 input_Look, float deltaTime);

    // How far the look must turn right, or up, to follow: 0 not at all, 1 by a right angle, 2 right round.
    static float Cal_RatioLookMove(Vec2 input_Movement, Vec3 characterUp, Quat lookRotation);
    static float Cal_RatioLookIdle(Vec3 characterForward, Vec3 characterUp, Quat lookRotation);
    static float Cal_RatioLookUp(Vec3 characterUp, Quat lookRotation);

    static Vec2 Cal_MovementAdventure(Vec2 input_Movement) { return {0, std::min(Length(input_Movement), 1.0f)}; }
    static Vec2 Cal_MovementCombat(Vec2 input_Movement) { return input_Movement; }
    // The turn that the character still has to make, -180..180.
    static float Cal_YawAngleAdventure(Vec2 input_Movement, Vec3 characterUp, Quat characterRotation,
                                       Quat lookRotation);
    static float Cal_YawAngleCombat(Vec2 input_Movement, Vec3 characterUp, Quat characterRotation, Vec3 lookForward);
    static Vec3 Cal_LookPlanarDirection(Vec3 characterUp, Quat lookRotation);
    /// As long as the input.
    static Vec3 Cal_MovementDirection(Vec2 input_Movement, Vec3 characterUp, Vec3 lookPlanarDirection);

private:
    void OnAfterFrame() override;
    void OnActiveControlEvent(bool value) { ChangeLockCursor(value); }
    void OnChangeMovementTypeEvent(MovementType last, MovementType current) { ChangeMovementType(last != current); }
    void MCharacter_OnUpdateControl_Callback(Vec2& movement, float& yawAngle, float& pitch);

    bool IsCombat() const { return mCharacter->control_MovementType == MovementType::ThirdPersonCombat; }
    Vec2 WithAutomaticLook(Vec2 look, float deltaTime);
    float TurnRig(Quat& target, Vec2 look, Vec2 speed, float deltaTime) const;
    void SetRigs(Quat rotation);

    Ref<SceneObject> lookAdventureTrans, lookCombatTrans;
    Ref<VirtualCamera> thirdPersonAdventureCM, thirdPersonCombatCM, thirdPersonAimCM;
    /// The share of the way to its target that a rig covers in a second. Above the frame rate it is not smoothed.
    float lookSmoothSpeed = 10;
    /// Longer look input is cut down to this.
    float lookMaxMag = 10;
    /// Degrees a second for each unit of look input: yaw, then pitch.
    Vec2 lookAdventure_Speed{1, 10}, lookCombat_Speed{1, 10}, lookAim_Speed{1, 5};
    bool lookInvertX = false, lookInvertY = false;
    /// Degrees.
    float pitchUp = 75, pitchDown = 75;
    /// Units of look input that the automatic look adds at a right angle.
    float lookWhenMovementSpeed = 5, lookWhenIdleSpeed = 25;
    /// Seconds without input before the camera comes round behind a standing hero.
    float lookWhenIdleTime = 5;
    bool stopLookWhenFreeCursor = false;

    Ref<MCharacter> mCharacter;
    float lookWhenIdleCd = 5;
    bool isLockCursor = false;
    // The pivots are the hero's children and turn with him between frames, so "last" is where a rig really looks.
    Quat targetLookAdventureRotation = noRotation, lastLookAdventureRotation = noRotation;
    Quat targetLookCombatRotation = noRotation, lastLookCombatRotation = noRotation;
};

}  // namespace MCharacterController
