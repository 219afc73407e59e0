#pragma once

#include <optional>
#include <vector>

#include <DetourObstacleAvoidance.h>
#include <DetourProximityGrid.h>

#include "engine/navigation/NavMeshAgent.h"

namespace Engine {

/// Steers all enabled agents once a frame. It is built from the parts of Detour's crowd, whose whole insists
/// on owning the agents' positions.
class Crowd {
public:
    Crowd();

    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);

private:
    struct Member {
        NavMeshAgent* agent;
        Vec3 position{0};
    };

    void Step(float deltaTime);
    void Survey();
    /// The velocity that the agent would like now.
    Vec3 Wish(const Member& member);
    Vec3 Avoid(const Member& member, Vec3 wish, float secondsToGo);

    std::vector<Member> members;
    std::optional<dtProximityGrid> grid;
    size_t gridCapacity = 0;
    dtObstacleAvoidanceQuery avoidance;
};

}  // namespace Engine
