#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/physics/CharacterMotor.h"

namespace Engine {

struct MotorHit {
    enum class Kind { Overlap, Movement };

    Kind kind = Kind::Movement;
    Ref<Collider> collider;
    Vec3 normal{0};
    Vec3 point{0};
    HitStability stability;
};

/// The geometry of one motor's step: get unstuck, slide, climb a step, find the ground. It changes nothing in the
/// scene. One mover serves all motors in turn, so that its buffers stay allocated.
class CapsuleMover {
public:
    /// One mover serves every motor, so its lists keep the room of the most crowded step.
    CapsuleMover() { hits.reserve(32); }
    void Begin(const CharacterMotor& motor, IMotorController& controller, const CapsuleCollider& own);
    /// Looks for ground under a motor that has just been put somewhere.
    void Settle();
    void Move(Vec3 velocity, float deltaTime, bool mayGround);

    Vec3 Position() const { return state.position; }
    Vec3 Velocity() const { return state.velocity; }
    const Grounding& Ground() const { return ground; }
    std::span<const MotorHit> Hits() const { return hits; }

private:
    struct Obstacle {
        Convex shape;
        Collider* collider;
        bool isCharacter;
    };
    struct Contact {
        Impact impact;
        const Obstacle* obstacle;
    };
    struct State {
        Vec3 position{0};
        Vec3 velocity{0};
        /// Set while it walks.
        std::optional<Vec3> groundNormal;
    };
    struct Footing {
        Vec3 position;
        Grounding ground;
    };

    void GatherAndUnstick(float travel);
    void Gather(float travel);
    bool PushOut(bool upwardOnly);
    void MakeRoom(float deltaTime);
    /// Returns the index in `hits` of the first obstacle that is low enough to try as a step.
    std::optional<size_t> Slide(State& moving, float deltaTime, bool mayGround);
    void TryStep(const State& start, float deltaTime, size_t stepHit);
    std::optional<Footing> FindGround(Vec3 from, float reach) const;
    void Land(float reach);

    std::optional<Contact> Cast(Vec3 from, Vec3 motion, bool withCharacters) const;
    std::optional<Impact> Ray(Vec3 from, Vec3 motion) const;
    /// The normal of the ground that the capsule would stand on by this contact.
    std::optional<Vec3> StandingNormal(const Contact& contact) const;
    CapsuleShape ShapeAt(Vec3 position, float inset = 0) const;
    bool IsWalkable(Vec3 normal) const { return normal.y >= minGroundNormalY; }

    const CharacterMotor* motor = nullptr;
    IMotorController* controller = nullptr;
    const Collider* own = nullptr;
    /// Relative to the motor's position.
    CapsuleShape capsule;
    float minGroundNormalY = 0;
    State state;
    Grounding ground;
    std::vector<Obstacle> obstacles;
    std::vector<MotorHit> hits;
};

}  // namespace Engine
