#pragma once

#include <span>

#include "engine/physics/Physics.h"

namespace Engine {

class CapsuleMover;

/// What a motor made of something that it touched.
struct HitStability {
    /// It can be stood on. Another character never can.
    bool isStable = false;
    /// It is low enough to step onto.
    bool isValidStep = false;
};

struct Grounding {
    bool isStable = false;
    /// Of the surface, also when the capsule rests on its edge; straight up in the air.
    Vec3 normal{0, 1, 0};
    Vec3 point{0};
    Ref<Collider> collider;
};

/// Steers a `CharacterMotor`. Each physics step makes these calls in this order.
class IMotorController {
public:
    virtual ~IMotorController() = default;

    virtual void BeforeCharacterUpdate(float /*deltaTime*/) {}
    virtual void UpdateRotation(Quat& rotation, float deltaTime) = 0;
    /// `velocity` is what the last move left of the last request. Gravity is the controller's business.
    virtual void UpdateVelocity(Vec3& velocity, float deltaTime) = 0;
    /// This and the next are asked in the middle of the move, and must leave the scene alone.
    virtual bool IsColliderValidForCollisions(Collider& /*collider*/) { return true; }
    virtual void ProcessHitStability(Collider& /*collider*/, Vec3 /*normal*/, Vec3 /*point*/, HitStability&) {}
    /// The capsule began the step inside this collider, and was pushed.
    virtual void OnDiscreteCollision(Collider& /*collider*/) {}
    virtual void OnMovementHit(Collider& /*collider*/, Vec3 /*normal*/, Vec3 /*point*/, const HitStability&) {}
    /// In every step that ends on stable ground.
    virtual void OnGroundHit(Collider& /*collider*/, Vec3 /*normal*/, Vec3 /*point*/, const HitStability&) {}
    virtual void PostGroundingUpdate(float /*deltaTime*/) {}
    virtual void AfterCharacterUpdate(float /*deltaTime*/) {}
};

/// Walks its object's upright `CapsuleCollider` through the collision world, once per physics step. Motors block each
/// other sideways only, so none ever stands on another. A position, rotation or velocity that is not finite is logged
/// and refused.
class CharacterMotor : public Component {
public:
    static void Describe(Type<CharacterMotor>& type);

    /// Without a controller the motor stands still.
    void SetController(Ref<IMotorController> value) { controller = value; }

    Vec3 Position() const { return Owner().Position(); }
    Quat Rotation() const { return Owner().Rotation(); }
    Vec3 Up() const { return Owner().Up(); }
    Vec3 Forward() const { return Owner().Forward(); }
    Vec3 Right() const { return Owner().Right(); }
    Vec3 Velocity() const { return velocity; }
    const Grounding& Ground() const { return ground; }
    bool IsStableOnGround() const { return ground.isStable; }

    /// Puts the motor there at rest, and it is drawn there at once.
    void Teleport(Vec3 position, Quat rotation);
    void SetRotation(Quat rotation) { Owner().SetRotation(rotation); }
    /// Lets go of the ground for that long. The next velocity request still finds the motor on the ground, so that the
    /// controller can add its take-off speed there.
    void ForceUnground(float seconds = 0.1f);

    /// The unit direction along a surface that has the same heading as `direction`; zero when that has none.
    static Vec3 DirectionAlongSurface(Vec3 direction, Vec3 surfaceNormal);
    /// `Physics::Cast` with this motor's capsule, from where it stands.
    int Sweep(Vec3 direction, float distance, std::span<RayHit> hits, LayerMask layers,
              TriggerQuery triggers = TriggerQuery::Ignore) const;

    LayerMask collidableLayers = LayerMask::Everything();
    LayerMask stableGroundLayers = LayerMask::Everything();
    /// Degrees. Steeper ground is a wall going up and a slide coming down.
    float maxSlopeAngle = 50;
    /// Metres: the highest step that it climbs, and the deepest that it follows down without leaving the ground.
    float maxStepHeight = 0.35f;
    /// Metres that the capsule may graze into a surface without hitting it. At 0 it catches on every seam.
    float skinWidth = 0.005f;
    /// Metres a second at which it makes room for a character that it overlaps.
    float separationSpeed = 4;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class MotorSystem;

    void Step(CapsuleMover& mover, float deltaTime);
    /// Takes over what the mover found, and tells the controller.
    void Commit(const CapsuleMover& mover);

    Ref<IMotorController> controller;
    Ref<CapsuleCollider> capsule;
    Vec3 velocity{0};
    Grounding ground;
    float ungroundedSeconds = 0;
    /// It has been put somewhere, and has yet to look for ground there.
    bool isUnsettled = true;
};

}  // namespace Engine
