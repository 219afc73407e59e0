/*
 * Steers all agents together in each Navigation phase by changing their velocities; it does not
 * move them. Step first records every position in a grid, then pulls each velocity towards what
 * Wish asks for. Wish follows the agent's route and lets Avoid bend the direction around
 * neighbours found in the grid. The grid stores indices into members, so Survey must run before
 * any Wish, and members must not change in between.
 */
#include "engine/navigation/Crowd.h"

#include <algorithm>
#include <array>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Phase.h"
#include "engine/core/Time.h"
#include "engine/navigation/Route.h"

namespace Engine {
namespace {

/// Seconds. Following the corridor and avoiding are the costly part, and ten times a second is as good as sixty.
constexpr double steeringInterval = 0.1;
// Both the capacity that avoidance is initialised with and the most neighbours that Avoid passes
// to it.
constexpr int maxNeighbours = 4;
/// Metres within which another agent matters.
constexpr float neighbourRange = 2.2f;
/// Seconds ahead that collisions are foreseen.
constexpr float foresight = 1.2f;
/// Seconds before the destination at which an agent begins to slow down.
constexpr float brakingTime = 0.15f;

}  // namespace

Crowd::Crowd() {
    avoidance.init(maxNeighbours, 1);
    OnPhase(Phase::Navigation, [this] { Step(Time::Delta()); });
}

void Crowd::Add(NavMeshAgent& agent) {
    // Only a pointer is kept, so an agent must be removed before it is destroyed.
    members.push_back({&agent});
}

void Crowd::Remove(NavMeshAgent& agent) {
    std::erase_if(members, [&](const Member& member) { return member.agent == &agent; });
}

void Crowd::Step(float deltaTime) {
    NavSurface::DropOrphans();
    Survey();
    // Positions were all read beforehand, but velocities change in turn, so later members avoid
    // earlier ones at their new velocity.
    for (const Member& member : members) {
        NavMeshAgent& agent = *member.agent;
        // Limits the change, not the speed: an acceleration of 10 over 0.02 s allows at most 0.2
        // m/s.
        agent.velocity += ClampLength(Wish(member) - agent.velocity, agent.acceleration * deltaTime);
    }
}

void Crowd::Survey() {
    if (members.size() > gridCapacity) {
        // Room for twice the members keeps the grid from being rebuilt for each newcomer.
        gridCapacity = 2 * members.size();
        grid.emplace().init(static_cast<int>(gridCapacity), neighbourRange / 2);
    }
    // Without members there may be no grid yet.
    if (grid) grid->clear();
    for (size_t i = 0; i < members.size(); ++i) {
        const Vec3 p = members[i].position = members[i].agent->Owner().Position();
        // Each agent is entered as a point on the ground plane, without its height, under its
        // index in members.
        grid->addItem(static_cast<unsigned short>(i), p.x, p.z, p.x, p.z);
    }
}

Vec3 Crowd::Wish(const Member& member) {
    NavMeshAgent& agent = *member.agent;
    Route& route = *agent.route;
    if (!route.HasPath()) return Vec3(0);
    const bool steers = Time::Now() >= agent.steeredUntil;
    if (steers) {
        agent.steeredUntil = Time::Now() + steeringInterval;
        // Cleared first, so that if a check below returns early, no old steering is left for the
        // frames until the next refresh.
        agent.steering = Vec3(0);
        route.Follow(member.position);
    }
    const float remaining = route.RemainingDistance(member.position);
    // Turning away a speed of zero here also protects the division by speed below.
    if (agent.isStopped || remaining <= agent.stoppingDistance || agent.speed <= 0) return Vec3(0);
    if (steers) {
        // Height is removed before normalising, so a corner up a slope is still approached at full
        // speed.
        const Vec3 wish = Normalized(ProjectOnPlane(route.NextCorner() - member.position, Axis::up)) * agent.speed;
        agent.steering = Avoid(member, wish, (remaining - agent.stoppingDistance) / agent.speed);
    }
    // Applied in every frame, even while steering is reused: with 0.3 m left the limit is 0.3 /
    // 0.15 = 2 m/s.
    return ClampLength(agent.steering, remaining / brakingTime);
}

Vec3 Crowd::Avoid(const Member& member, Vec3 wish, float secondsToGo) {
    const Vec3 p = member.position;
    std::array<unsigned short, 64> ids;
    const int found = grid->queryItems(p.x - neighbourRange, p.z - neighbourRange, p.x + neighbourRange,
                                       p.z + neighbourRange, ids.data(), static_cast<int>(ids.size()));
    std::array<std::pair<float, unsigned short>, ids.size()> near;
    int count = 0;
    for (const unsigned short id : std::span(ids).first(found)) {
        const float distance = Distance(members[id].position, p);
        // The query covers a square and ignores height, so the true distance drops its corners and
        // agents on other floors. The agent also finds itself and must be skipped.
        if (&members[id] != &member && distance < neighbourRange) near[count++] = {distance, id};
    }
    if (count == 0) return wish;

    const int nearest = std::min(count, maxNeighbours);
    // Pairs compare by distance first, so the nearest come to the front; the rest need no order.
    std::partial_sort(near.begin(), near.begin() + nearest, near.begin() + count);
    avoidance.reset();
    for (const auto& [distance, id] : std::span(near).first(nearest)) {
        const NavMeshAgent& other = *members[id].agent;
        const float* velocity = glm::value_ptr(other.velocity);
        // The neighbour's current velocity also stands as its desired one.
        avoidance.addCircle(glm::value_ptr(members[id].position), other.radius, velocity, velocity);
    }
    // Looking no further ahead than the arrival keeps an agent from dodging the very one that it is walking up to.
    const dtObstacleAvoidanceParams params{.velBias = 0.5f,
                                           .weightDesVel = 2,
                                           .weightCurVel = 0.75f,
                                           .weightSide = 0.75f,
                                           .weightToi = 2.5f,
                                           .horizTime = std::clamp(secondsToGo, 0.05f, foresight),
                                           .gridSize = 0,
                                           .adaptiveDivs = 7,
                                           .adaptiveRings = 2,
                                           .adaptiveDepth = 2};
    const NavMeshAgent& agent = *member.agent;
    Vec3 chosen{0};
    // Samples velocities up to the agent's speed and writes the one with the lowest penalty to
    // `chosen`.
    avoidance.sampleVelocityAdaptive(glm::value_ptr(p), agent.radius, agent.speed, glm::value_ptr(agent.velocity),
                                     glm::value_ptr(wish), glm::value_ptr(chosen), &params);
    return chosen;
}

}  // namespace Engine
