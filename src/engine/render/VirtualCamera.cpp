#include "engine/render/VirtualCamera.h"

#include "engine/data/Type.h"
#include "engine/physics/Physics.h"

namespace Engine {
namespace {

float CatchUp(float seconds, float deltaTime) {
    return seconds > 0 ? DampFactor(1 / seconds, deltaTime) : 1;
}

/// Degrees above or below level that the boom leans at most, short of standing over the followed object.
constexpr float steepest = 75;
/// Degrees between the swings that are tried.
constexpr float yawStep = 20, pitchStep = 15;
/// What a swing costs for each degree aside and up or down: going round a figure keeps more of what he faces in the
/// picture than looking down on him.
constexpr float costAside = 1 / 90.0f, costUpOrDown = 1 / 45.0f;
/// Of that cost, what another swing must save before the camera leaves the one that it is on, so that it does not
/// waver between two that are nearly as good; going over to the other side costs as much again.
constexpr float loyalty = 0.15f;
/// Metres beyond its ball within which a wall cramps the camera's view, and the share of its room that counts then.
constexpr float clearance = 0.45f, crampedShare = 0.6f;
/// What a degree of the way from the swing that the camera is on costs.
constexpr float costOfTheWay = 1 / 120.0f;
/// Degrees between the lines on the way to another swing that are tried for room.
constexpr float wayStep = 10;
/// Metres by which another swing must beat the one it is on to count as having room.
constexpr float roomToSpare = 0.3f;

/// Degrees below level, up to 90.
float PitchOf(Quat rotation) {
    return Degrees(std::asin(Clamp(-(rotation * Axis::forward).y, -1.0f, 1.0f)));
}

Quat RotateTowards(Quat from, Quat to, float degrees) {
    const float angle = Angle(from, to);
    return angle <= degrees ? to : Slerp(from, to, degrees / angle);
}

}  // namespace

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
    type.Field("priority", &VirtualCamera::priority)
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Field("blendSeconds", &VirtualCamera::blendSeconds)
        .Field("follow", &VirtualCamera::follow)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("shoulder", &VirtualCamera::shoulder)
        .Field("distance", &VirtualCamera::distance)
        .Field("tilt", &VirtualCamera::tilt)
        .Field("shortestBoom", &VirtualCamera::shortestBoom)
        .Field("widestSwing", &VirtualCamera::widestSwing)
        .Field("steepestSwing", &VirtualCamera::steepestSwing)
        .Field("swingSpeed", &VirtualCamera::swingSpeed)
        .Field("holdAside", &VirtualCamera::holdAside)
        .Field("holdAbove", &VirtualCamera::holdAbove)
        .Field("holdBelow", &VirtualCamera::holdBelow)
        .Field("holdReach", &VirtualCamera::holdReach)
        .Field("damping", &VirtualCamera::damping)
        .Field("snapDistance", &VirtualCamera::snapDistance)
        .Field("collisionRadius", &VirtualCamera::collisionRadius)
        .Field("collideWith", &VirtualCamera::collideWith)
        .Field("recovery", &VirtualCamera::recovery);
}

Ref<VirtualCamera> VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : All()) {
        if (!best || camera->priority >= best->priority) best = camera;
    }
    return best;
}

Viewpoint VirtualCamera::Advance(float deltaTime) {
    Viewpoint view{Owner().Position(), Owner().Rotation(), fieldOfView};
    if (!follow) return view;

    const Vec3 target = follow->DrawPosition();
    const bool isCut = !isSettled || Distance(target, pivot) > snapDistance;
    if (isCut) {
        isSettled = true;
        laggingPivot = target;
        reach = shoulderReach = 1;
    }
    pivot = target;
    laggingPivot = Lerp(laggingPivot, pivot, CatchUp(damping, deltaTime));

    const Quat turned = follow->Rotation() * AngleAxis(tilt, Axis::right);
    wantedSwing = ChooseSwing(turned, isCut);
    Swing step = wantedSwing - swing;
    const float most = swingSpeed * deltaTime;
    if (!isCut && swingSpeed > 0 && Length(step) > most) step *= most / Length(step);
    swing += step;

    // In at once, and back out gently; the shoulder gives way first, or walking along a wall would pull the whole boom
    // in.
    const auto yield = [&](float& share, float free) {
        share = isCut ? free : std::min(free, Lerp(share, free, CatchUp(recovery, deltaTime)));
    };
    const Line line = Boom(turned, swing, laggingPivot);
    yield(shoulderReach, line.shoulderFree);
    const Vec3 start = laggingPivot + line.aside * shoulderReach;
    yield(reach, FreeShare(start, start + line.back, collideWith));
    view.position = start + line.back * reach;

    // The view still looks where its target does, as far as the hold allows, so that the player's look stays his.
    const Quat wanted = Inverse(follow->Rotation()) * Hold(turned, view.position);
    beyond = isCut || swingSpeed <= 0 ? wanted : RotateTowards(beyond, wanted, most);
    view.rotation = follow->Rotation() * beyond;
    if (lookAt && lookAt != follow) view.rotation = LookRotation(lookAt->DrawPosition() - view.position);
    return view;
}

VirtualCamera::Line VirtualCamera::Boom(Quat rotation, Swing swing, Vec3 from) const {
    const Quat swung = AngleAxis(swing.x, Axis::up) * rotation * AngleAxis(swing.y, Axis::right);
    Line line{.aside = swung * shoulder, .back = swung * -Axis::forward * distance};
    line.shoulderFree = FreeShare(from, from + line.aside, collideWith);
    const Vec3 start = from + line.aside * line.shoulderFree;
    line.free = FreeShare(start, start + line.back, collideWith);
    return line;
}

float VirtualCamera::Room(Quat rotation, Swing swing) const {
    const Line line = Boom(rotation, swing, pivot);
    const Vec3 end = line.aside * line.shoulderFree + line.back * line.free;
    // Pressed against a wall, the camera sees little but the wall beside it, so such a place counts as less room.
    std::array<Ref<Collider>, 1> touched;
    const bool isCramped = Physics::OverlapSphere(pivot + end, collisionRadius + clearance, touched, collideWith) > 0;
    // Round the corner of something, by way of the shoulder, it would look at the back of that.
    const bool isBehind = Physics::Raycast(pivot, end, Length(end), collideWith).has_value();
    return Length(end) * (isCramped ? crampedShare : 1) * (isBehind ? crampedShare * crampedShare : 1);
}

VirtualCamera::Swing VirtualCamera::ChooseSwing(Quat rotation, bool isCut) const {
    if (shortestBoom <= 0) return Swing(0);
    const auto room = [&](Swing swing) { return Room(rotation, swing); };
    const float enough = std::min(shortestBoom, Length(shoulder - Axis::forward * distance));
    const Swing best = room(Swing(0)) >= enough - 1e-3f ? Swing(0) : BestSwing(rotation, enough);
    // While the line that it is on has room, it does not swing through a wall for a better one, which would pull it in
    // against him on the way; a cut goes straight there.
    const float way = Length(best - swing);
    if (isCut || way < 1e-3f || room(swing) < enough - 1e-3f) return best;
    const int steps = int(std::ceil(way / wayStep));
    for (int step = 1; step < steps; ++step) {
        if (room(Lerp(swing, best, float(step) / float(steps))) < enough) return swing;
    }
    return best;
}

VirtualCamera::Swing VirtualCamera::BestSwing(Quat rotation, float enough) const {
    const float pitch = PitchOf(rotation);
    Swing best = wantedSwing;
    float bestCost = std::numeric_limits<float>::infinity();
    std::vector<float> ups;
    for (float up = -steepestSwing; up <= steepestSwing + 1e-3f; up += pitchStep) ups.push_back(up);
    // Beyond the steepest swing, looking down from as high as it goes, for where nothing nearer has room; the way there
    // is dearer than any line that has room.
    for (float up = steepestSwing + pitchStep; pitch + up <= steepest + 1e-3f; up += pitchStep) ups.push_back(up);
    for (float aside = -widestSwing; aside <= widestSwing + 1e-3f; aside += yawStep) {
        for (const float up : ups) {
            if (std::abs(pitch + up) > steepest) continue;
            const Swing swing(aside, up);
            const bool isCurrent = Length(swing - wantedSwing) < 1e-3f;
            const float free = Room(rotation, swing);
            const bool hasRoom = free >= enough + (isCurrent ? -1e-3f : roomToSpare);
            // The way there counts too, since the camera swings through whatever lies between.
            float cost =
                std::abs(aside) * costAside + std::abs(up) * costUpOrDown + Length(swing - this->swing) * costOfTheWay;
            if (!hasRoom) cost += 10 + (enough - free) * 5;
            if (up > steepestSwing + 1e-3f) cost += 5;
            if (isCurrent) cost -= loyalty;
            if (aside * wantedSwing.x < 0) cost += loyalty;
            if (cost < bestCost) {
                bestCost = cost;
                best = swing;
            }
        }
    }
    return best;
}

Quat VirtualCamera::Hold(Quat view, Vec3 position) const {
    const Vec3 toSubject = pivot - position;
    if (Length(toSubject) < 1e-3f || (holdAside <= 0 && holdAbove <= 0 && holdBelow <= 0)) return view;
    // By the compass and by height, which stay true however steeply the view looks down.
    const Vec3 ahead = view * Axis::forward;
    float yaw = Degrees(std::atan2(ahead.x, ahead.z)), down = PitchOf(view);
    const float subjectYaw = Degrees(std::atan2(toSubject.x, toSubject.z));
    if (holdAside > 0) yaw = subjectYaw - Clamp(DeltaAngle(yaw, subjectYaw), -holdAside, holdAside);
    if (holdAbove > 0 || holdBelow > 0) {
        // The lowest and the highest of what it holds bound the view, or their middle where the camera is too near for
        // both.
        const float lowest = PitchOf(LookRotation(toSubject - Axis::up * holdReach)) - holdBelow,
                    highest = PitchOf(LookRotation(toSubject + Axis::up * holdReach)) + holdAbove;
        down = lowest <= highest ? Clamp(down, lowest, highest) : (lowest + highest) / 2;
    }
    // Short of looking straight up or down.
    return FromEuler({Clamp(down, -steepest - 10, steepest + 10), yaw, 0});
}

float VirtualCamera::FreeShare(Vec3 from, Vec3 to, LayerMask layers) const {
    const Vec3 direction = Normalized(to - from);
    if (direction == Vec3(0)) return 1;
    const auto hit = Physics::SphereCast(from, collisionRadius, direction, Distance(from, to), layers);
    return hit ? hit->distance / Distance(from, to) : 1;
}

Vec3 VirtualCamera::KeepOutOfWalls(Vec3 position) const {
    return follow ? KeepOut(pivot, position) : position;
}

}  // namespace Engine
