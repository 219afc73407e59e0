#pragma once

#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Route;

/// Plans a way over the navigation mesh and offers a velocity that follows it round other agents. It never moves its
/// object: whoever does is free to take the advice, and the agent plans on from wherever the object has got to.
class NavMeshAgent : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;
    static void Describe(Type<NavMeshAgent>& type);

    /// False until a warp has found the mesh, and again once the agent is disabled or the mesh is removed.
    bool IsOnNavMesh() const;
    /// Drops the path and looks for the mesh near `position`. False when there is none, or the agent is disabled.
    bool Warp(Vec3 position);

    /// Plans at once; for a place that cannot be reached, to the nearest one that can. False, with the old path kept,
    /// when the agent is off the mesh or the destination is far from it.
    bool SetDestination(Vec3 destination);
    /// An agent that has arrived still has its path.
    bool HasPath() const;
    void ResetPath();
    /// Metres still to go; 0 without a path.
    float RemainingDistance() const;
    /// Metres a second in world space, level.
    Vec3 Velocity() const { return velocity; }

    /// Metres of room that it asks of other agents.
    float radius = 0.4f;
    /// Metres a second.
    float speed = 3.5f;
    /// Metres a second, each second.
    float acceleration = 20;
    /// Metres short of the destination at which it halts.
    float stoppingDistance = 0;
    /// Holds the agent where it is; the path is kept.
    bool isStopped = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Crowd;

    std::unique_ptr<Route> route;
    Vec3 velocity{0};
    /// The velocity that it is accelerating towards, and the time until which that holds.
    Vec3 steering{0};
    double steeredUntil = 0;
};

}  // namespace Engine
