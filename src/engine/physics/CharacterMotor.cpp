/*
 * Runs each enabled motor that has a controller once per motor phase, all of them through one
 * shared CapsuleMover. A motor asks its controller for a rotation and a velocity, has the mover
 * work out the move, and then commits the result to its object, its collision body and its own
 * state before the controller hears of the hits. A motor that was just enabled or teleported first
 * settles on the ground where it stands, so its controller is asked for a velocity with fresh
 * grounding.
 */
#include "engine/physics/CharacterMotor.h"

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/core/Phase.h"
#include "engine/core/Time.h"
#include "engine/data/Type.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/CollisionWorld.h"

namespace Engine {

/// Steps the enabled motors one after another, in the order of enabling. Each sees the earlier ones where they ended.
class MotorSystem {
public:
    MotorSystem() {
        OnPhase(Phase::Motors, [this] { Step(); });
    }

    std::vector<Ref<CharacterMotor>> motors;

private:
    void Step() {
        CollisionWorld::Get().FollowSolids();
        // A controller may enable or disable motors.
        stepping = motors;
        for (const Ref<CharacterMotor>& motor : stepping) {
            // The copied list still holds a motor that an earlier controller has disabled, so each
            // is checked again on its turn. One enabled during the loop first steps in the next
            // round.
            if (motor->IsActiveAndEnabled() && motor->controller) Guarded([&] { motor->Step(mover, Time::Step()); });
        }
    }

    std::vector<Ref<CharacterMotor>> stepping;
    CapsuleMover mover;
};

void CharacterMotor::Describe(Type<CharacterMotor>& type) {
    type.Field("collidableLayers", &CharacterMotor::collidableLayers)
        .Field("stableGroundLayers", &CharacterMotor::stableGroundLayers)
        .Field("maxSlopeAngle", &CharacterMotor::maxSlopeAngle)
        .Field("maxStepHeight", &CharacterMotor::maxStepHeight)
        .Field("skinWidth", &CharacterMotor::skinWidth)
        .Field("separationSpeed", &CharacterMotor::separationSpeed);
}

// Also ends a running ForceUnground. Ground() keeps its old value until the next step settles the
// motor.
void CharacterMotor::Teleport(Vec3 position, Quat rotation) {
    Owner().SetPositionAndRotation(position, rotation);
    Owner().SnapDrawing();
    if (capsule) capsule->Refresh();
    velocity = Vec3(0);
    ungroundedSeconds = 0;
    isUnsettled = true;
}

void CharacterMotor::ForceUnground(float seconds) {
    // However short the time, it must outlast the step that takes off.
    ungroundedSeconds = std::max(seconds, Time::Step());
}

Vec3 CharacterMotor::DirectionAlongSurface(Vec3 direction, Vec3 surfaceNormal) {
    // The inner cross product is the level sideways direction, and crossing that with the normal
    // turns it back along the surface. Heading (1, 0, 0) on a slope with normal (-0.6, 0.8, 0)
    // gives (0, 0, -1) and then (0.8, 0.6, 0), which points uphill.
    return Normalized(Cross(Normalized(Cross(Axis::up, direction)), surfaceNormal));
}

int CharacterMotor::Sweep(Vec3 direction, float distance, std::span<RayHit> hits, LayerMask layers,
                          TriggerQuery triggers) const {
    CapsuleShape shape = capsule->ShapeAt(Owner().WorldMatrix());
    // Only the radius shrinks while the axis keeps its ends, so at the default skin the capsule is
    // 0.01 m smaller all round, tips included.
    shape.radius -= 2 * skinWidth;
    return Physics::Cast(shape, direction, distance, hits, layers, triggers, capsule.Get());
}

void CharacterMotor::OnCreate() {
    capsule = Owner().Require<CapsuleCollider>();
    // The tree for a body's pieces is chosen when they are first inserted, so this mark has to be
    // set before the capsule is placed.
    CollisionWorld::BodyOf(*capsule).isCharacter = true;
    Owner().SetStepped(true);
}

void CharacterMotor::OnEnable() {
    if (capsule) AppLocal<MotorSystem>().motors.emplace_back(this);
    isUnsettled = true;
}

void CharacterMotor::OnDisable() {
    std::erase(AppLocal<MotorSystem>().motors, this);
}

void CharacterMotor::Step(CapsuleMover& mover, float deltaTime) {
    controller->BeforeCharacterUpdate(deltaTime);
    // The flag is cleared before settling, so a Teleport from one of the callbacks sets it again
    // for the next step.
    if (std::exchange(isUnsettled, false)) {
        mover.Begin(*this, *controller, *capsule);
        mover.Settle();
        Commit(mover);
    }

    const Quat oldRotation = Rotation();
    Quat rotation = oldRotation;
    controller->UpdateRotation(rotation, deltaTime);
    if (rotation != oldRotation) SetRotation(rotation);

    Vec3 request = velocity;
    controller->UpdateVelocity(request, deltaTime);
    // The squared length also overflows for huge finite values: a component of 1e20 is refused
    // like a NaN.
    if (!std::isfinite(LengthSquared(request))) {
        Log::Error("{}: refused a velocity that is not finite", Owner().Path());
        request = Vec3(0);
    }

    mover.Begin(*this, *controller, *capsule);
    mover.Move(request, deltaTime, ungroundedSeconds <= 0);
    // Counted down only after the move has read it. ForceUnground(0) is stored as one whole step,
    // so the next move still may not ground, and the one after it may.
    ungroundedSeconds = std::max(ungroundedSeconds - deltaTime, 0.f);
    Commit(mover);
    if (ground.isStable) controller->OnGroundHit(*ground.collider, ground.normal, ground.point, {.isStable = true});
    controller->PostGroundingUpdate(deltaTime);
    controller->AfterCharacterUpdate(deltaTime);
}

void CharacterMotor::Commit(const CapsuleMover& mover) {
    if (mover.Position() != Position()) Owner().SetPosition(mover.Position());
    // The body follows at once rather than at the next step, so that the motors still to come meet
    // this one where it ended.
    if (capsule->IsActiveAndEnabled()) CollisionWorld::Get().Follow(CollisionWorld::BodyOf(*capsule));
    velocity = mover.Velocity();
    ground = mover.Ground();
    // Told last, when position, velocity and ground are already stored: the controller reads the
    // finished state, and this commit does not overwrite a Teleport made from a callback.
    for (const MotorHit& hit : mover.Hits()) {
        if (hit.kind == MotorHit::Kind::Overlap) {
            controller->OnDiscreteCollision(*hit.collider);
        } else {
            controller->OnMovementHit(*hit.collider, hit.normal, hit.point, hit.stability);
        }
    }
}

}  // namespace Engine
