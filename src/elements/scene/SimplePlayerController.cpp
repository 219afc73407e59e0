/*
 * Turns keys and mouse into walking and looking. OnFrame only stores the wanted velocity, which
 * the motor fetches through UpdateVelocity. Turning sideways rotates the body through the motor,
 * while looking up and down tilts the camera alone.
 */
#include "elements/scene/SimplePlayerController.h"

#include "engine/input/Input.h"
#include "engine/platform/Cursor.h"

namespace MySystem {
namespace {

/// -1, 0 or 1 along the horizontal and the vertical axis.
Vec2 WalkAxes() {
    const auto held = [](const char* key, const char* arrow) {
        return float(Input::IsHeld(key) || Input::IsHeld(arrow));
    };
    // Opposite keys cancel out, and a letter held together with its arrow still counts as 1.
    return {held("d", "rightArrow") - held("a", "leftArrow"), held("w", "upArrow") - held("s", "downArrow")};
}

Vec2 MouseAxes() {
    constexpr float pixelsPerUnit = 10;
    // A move of 20 pixels gives 2 units, which a lookSpeed of 2 makes 4 degrees.
    return Input::Value("<Mouse>/delta") / pixelsPerUnit;
}

}  // namespace

void SimplePlayerController::Describe(Type<SimplePlayerController>& type) {
    type.Field("playerCamera", &SimplePlayerController::playerCamera)
        .Field("walkSpeed", &SimplePlayerController::walkSpeed)
        .Field("runSpeed", &SimplePlayerController::runSpeed)
        .Field("lookSpeed", &SimplePlayerController::lookSpeed)
        .Field("lookXLimit", &SimplePlayerController::lookXLimit)
        .Field("gravity", &SimplePlayerController::gravity)
        .Field("canMove", &SimplePlayerController::canMove);
}

void SimplePlayerController::OnFirstFrame() {
    characterController = Owner().Require<CharacterMotor>();
    characterController->SetController(this);
    Cursor::SetLocked(true);
}

void SimplePlayerController::OnFrame() {
    const float speed = !canMove ? 0 : Input::IsHeld("leftShift") ? runSpeed : walkSpeed;
    moveDirection = (Owner().Forward() * WalkAxes().y + Owner().Right() * WalkAxes().x) * speed;
    // The direction is rebuilt in each frame, so at 0.02 seconds a frame and a gravity of 150 the
    // fall stays at 3. It comes before the canMove test, so a walker that may not move still
    // falls.
    if (!characterController->IsStableOnGround()) moveDirection.y -= gravity * Time::Delta();
    if (!canMove) return;

    rotationX = Clamp(rotationX - MouseAxes().y * lookSpeed, -lookXLimit, lookXLimit);
    playerCamera->Owner().SetLocalRotation(AngleAxis(rotationX, Axis::right));
    characterController->SetRotation(Owner().Rotation() * AngleAxis(MouseAxes().x * lookSpeed, Axis::up));
}

}  // namespace MySystem
