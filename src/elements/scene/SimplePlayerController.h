#pragma once

#include "engine/physics/CharacterMotor.h"
#include "engine/render/Camera.h"
#include "framework/core/Prelude.h"

namespace MySystem {

/// A first-person walker for looking round a scene, on an object with a `CharacterMotor`.
class SimplePlayerController : public Component, public IMotorController {
public:
    static void Describe(Type<SimplePlayerController>& type);

    Ref<Camera> playerCamera;
    /// Metres a second.
    float walkSpeed = 1.15f;
    float runSpeed = 4;
    /// Degrees for each unit of the mouse's axes.
    float lookSpeed = 2;
    /// Degrees up and down.
    float lookXLimit = 60;
    /// Times the frame's length, this is the speed of a fall, which does not build up.
    float gravity = 150;
    bool canMove = true;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void UpdateRotation(Quat&, float) override {}
    void UpdateVelocity(Vec3& velocity, float) override { velocity = moveDirection; }

    Ref<CharacterMotor> characterController;
    Vec3 moveDirection{0};
    float rotationX = 0;
};

}  // namespace MySystem
