#include "engine/render/VirtualCamera.h"

#include "engine/data/Type.h"
#include "engine/math/Ease.h"
#include "engine/physics/Physics.h"

namespace Engine {
namespace {

float CatchUp(float seconds, float deltaTime) {
    return seconds > 0 ? DampFactor(1 / seconds, deltaTime) : 1;
}

/// Degrees below level that the view tips to at most, short of turning it over.
constexpr float steepest = 80;
/// Degrees by which the followed object may go further aside than `holdAside` as it turns away from where the camera
/// slid to, over which the slide gives way: less jerks the camera back along the wall, more lets him out of the side.
constexpr float givingWay = 12;
/// Degrees by which a figure with his back to a wall turns along it before the camera goes over to the shoulder that
/// turns away from it: less swings it over as the mouse trembles, more lets the slide give way first.
constexpr float sideBand = 4;

/// Turned as `rotation` is, but level, so that what is measured from it stays over a figure's head however far he
/// looks up or down.
Quat Level(Quat rotation) {
    const Vec3 ahead = Normalized(ProjectOnPlane(rotation * Axis::forward, Axis::up));
    return ahead == Vec3(0) ? rotation : LookRotation(ahead);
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
        .Field("innermost", &VirtualCamera::innermost)
        .Field("tilt", &VirtualCamera::tilt)
        .Field("closeTilt", &VirtualCamera::closeTilt)
        .Field("closeWiden", &VirtualCamera::closeWiden)
        .Field("closeDistance", &VirtualCamera::closeDistance)
        .Field("keepInView", &VirtualCamera::keepInView)
        .Field("slide", &VirtualCamera::slide)
        .Field("holdAside", &VirtualCamera::holdAside)
        .Field("switchSeconds", &VirtualCamera::switchSeconds)
        .Field("damping", &VirtualCamera::damping)
        .Field("snapDistance", &VirtualCamera::snapDistance)
        .Field("collisionRadius", &VirtualCamera::collisionRadius)
        .Field("collideWith", &VirtualCamera::collideWith)
        .Field("yieldTo", &VirtualCamera::yieldTo)
        .Field("nearestYield", &VirtualCamera::nearestYield)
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
    if (follow) {
        const Quat turned = follow->Rotation() * AngleAxis(tilt, Axis::right);
        view.position = Trail(turned, deltaTime);
        view.rotation = AngleAxis(turn, Axis::up) * Tipped(turned);
        view.fieldOfView += closeWiden * closeness;
    }
    if (lookAt && lookAt != follow) view.rotation = LookRotation(lookAt->DrawPosition() - view.position);
    return view;
}

Vec3 VirtualCamera::Trail(Quat rotation, float deltaTime) {
    const Vec3 target = follow->DrawPosition();
    const bool isCut = !isSettled || Distance(target, pivot) > snapDistance;
    if (isCut) {
        isSettled = true;
        laggingPivot = target;
        reach = shoulderReach = 1;
    }
    pivot = target;
    laggingPivot = Lerp(laggingPivot, pivot, CatchUp(damping, deltaTime));

    const auto yield = [&](float& share, float free) {
        share = std::min(free, Lerp(share, free, CatchUp(recovery, deltaTime)));
    };
    ChooseSide(rotation, isCut ? 0 : deltaTime);
    // The shoulder gives way first, or walking along a wall would pull the whole boom in.
    const Vec3 behind = laggingPivot - rotation * Axis::forward * distance;
    const Vec3 clear = KeepOutOfWalls(behind);
    const Vec3 aside = rotation * Vec3(shoulder.x * side, shoulder.y, shoulder.z);
    yield(shoulderReach, FreeShare(clear, clear + aside, Obstacles()));
    const Vec3 wanted = behind + aside * shoulderReach;
    const Vec3 unslid = InnerEnd(rotation, side);
    const Vec3 inner = Slide(rotation, unslid, wanted, isCut ? 1 : CatchUp(recovery, deltaTime));
    // Slid past the end of a wall, it still backs out no further than the wall leaves room behind him, or it would go
    // round behind the wall.
    float free = std::min(FreeShare(inner, wanted, collideWith), FreeShare(unslid, wanted, collideWith));
    if (yieldTo != LayerMask()) {
        // Right against what it only yields to, it stays far enough back to show its subject, and that thins out.
        const float least = std::min(nearestYield / std::max(Distance(inner, wanted), 1e-3f), 1.0f);
        free = std::min(free, std::max(FreeShare(inner, wanted, yieldTo), least));
    }
    yield(reach, free);
    const Vec3 position = Lerp(inner, wanted, reach);

    // Even where the camera is pushed in at once, the view tips and widens gently.
    const float nearness = Eased(Ease::InOutSine, 1 - Distance(inner, position) / std::max(closeDistance, 1e-3f));
    closeness = isCut ? nearness : Lerp(closeness, nearness, CatchUp(recovery, deltaTime));
    const float needed =
        TipToKeepInView(AngleAxis(turn, Axis::up) * rotation, position, fieldOfView + closeWiden * closeness);
    tip = isCut ? needed : Lerp(tip, needed, CatchUp(recovery, deltaTime));
    return position;
}

Vec3 VirtualCamera::InnerEnd(Quat rotation, float side) const {
    if (innermost == Vec3(0)) return pivot;
    const Quat level = Level(rotation);
    const Vec3 over = KeepOut(pivot, pivot + level * Vec3(0, innermost.y, 0));
    const Vec3 aside = KeepOut(over, over + level * Vec3(innermost.x * side, 0, 0));
    return KeepOut(aside, aside + level * Vec3(0, 0, innermost.z));
}

Vec3 VirtualCamera::Slide(Quat rotation, Vec3 inner, Vec3 wanted, float ease) {
    if (slide <= 0) return inner;
    const Vec3 back = wanted - inner;
    const auto hit = Length(back) > 1e-4f
                         ? Physics::SphereCast(inner, collisionRadius, Normalized(back), Length(back), collideWith)
                         : std::nullopt;
    const float room = hit ? hit->distance : Length(back);
    if (hit && Length(ProjectOnPlane(hit->normal, Axis::up)) > 0.5f)
        wallNormal = Normalized(ProjectOnPlane(hit->normal, Axis::up));
    else if (!hit && slideShare < 0.01f)
        wallNormal = Vec3(0);
    // Only along a wall behind him, which faces within about 45 degrees of the way he looks: one further round is
    // beside him, and sliding along that would take the camera in front of him.
    const Quat level = Level(rotation);
    const float behind = Clamp((Dot(wallNormal, level * Axis::forward) - 0.5f) * 4, 0.0f, 1.0f);
    const float noRoom = Eased(Ease::InOutSine, Clamp(1 - room / std::max(closeDistance, 1e-3f), 0.0f, 1.0f));
    slideShare = Lerp(slideShare, noRoom * behind, ease);

    // Along the wall's face, so that it slides as far with him turned a little along the wall.
    Vec3 along = level * Vec3(side, 0, 0);
    if (wallNormal != Vec3(0)) along = ProjectOnPlane(ProjectOnPlane(along, wallNormal), Axis::up);
    const float reachable = slide * FreeShare(inner, inner + along * slide, Obstacles());
    const float furthest = std::min(slideShare * slide, reachable);
    const Vec3 end = inner + along * furthest;

    // The turn is what he needs there facing straight out from the wall, so that the player's own turn still turns
    // the view as far; it is measured where the end is going, so that it comes in with the slide and not after it.
    const Quat facingOut =
        wallNormal == Vec3(0)
            ? Tipped(rotation)
            : AngleAxis(SignedAngle(level * Axis::forward, wallNormal, Axis::up), Axis::up) * Tipped(rotation);
    const float towards = (Inverse(facingOut) * (pivot - end)).x < 0 ? -1.0f : 1.0f;
    const auto turnAt = [&](Vec3 position) {
        const auto isHeld = [&](float degrees) {
            return Aside(AngleAxis(towards * degrees, Axis::up) * facingOut, position) <= holdAside;
        };
        float low = 0, high = 90;
        if (isHeld(low)) return 0.0f;
        for (int step = 0; step < 12; ++step) (isHeld((low + high) / 2) ? high : low) = (low + high) / 2;
        return towards * high * slideShare;
    };

    // Turned away from him, he goes further aside than that, and the end slides back towards him.
    const float excess = Aside(AngleAxis(turnAt(end), Axis::up) * Tipped(rotation), end) - holdAside;
    const float slideTo = furthest * (1 - Eased(Ease::InOutSine, Clamp(excess / givingWay, 0.0f, 1.0f)));
    const float turnTo = turnAt(inner + along * slideTo);
    slid = std::min(reachable, Lerp(slid, slideTo, ease));
    turn = Lerp(turn, turnTo, ease);
    return inner + along * slid;
}

Quat VirtualCamera::Tipped(Quat rotation) const {
    const float down = Degrees(std::asin(Clamp(-(rotation * Axis::forward).y, -1.0f, 1.0f)));
    // Slid along a wall, it no longer stands over him, and tipping down would only lose him out of the top.
    const float tipped = std::max(closeTilt * closeness * (1 - (slide > 0 ? slid / slide : 0)), tip);
    return rotation * AngleAxis(std::min(tipped, std::max(steepest - down, 0.0f)), Axis::right);
}

float VirtualCamera::Aside(Quat view, Vec3 position) const {
    const Vec3 seen = Inverse(view) * (pivot - position);
    return Degrees(std::atan2(std::abs(seen.x), seen.z));
}

void VirtualCamera::ChooseSide(Quat rotation, float deltaTime) {
    const float reachAside = std::max(std::abs(shoulder.x), std::abs(innermost.x));
    if (switchSeconds <= 0 || reachAside == 0) {
        side = 1;
        return;
    }
    const Quat level = Level(rotation);
    const Vec3 over = KeepOut(pivot, pivot + level * Vec3(0, innermost.y, 0));
    Vec3 own = level * Vec3(std::copysign(reachAside, shoulder.x != 0 ? shoulder.x : innermost.x), 0, 0);
    // With a wall behind, where the end slides, the room is measured along the wall, so that it does not go over as
    // the figure turns along it; but there it goes behind the way he looks, over the shoulder that turns away from
    // the wall, once that is further than `sideBand` from straight out, as its slide would give way on the other.
    float intoWall = 0;
    const bool isWallBehind = slideShare > 0 && Dot(wallNormal, level * Axis::forward) > 0.5f;
    if (isWallBehind) {
        intoWall = Degrees(std::asin(Clamp(-Dot(own, wallNormal) / reachAside, -1.0f, 1.0f)));
        own = Normalized(ProjectOnPlane(own, wallNormal)) * reachAside;
    }
    const float room = reachAside * FreeShare(over, over + own, Obstacles());
    const float otherRoom = reachAside * FreeShare(over, over - own, Obstacles());
    if (!isOtherSide &&
        (otherRoom > room + 2 * collisionRadius || (intoWall > sideBand && otherRoom + collisionRadius >= room)))
        isOtherSide = true;
    if (isOtherSide && room + collisionRadius >= otherRoom && (!isWallBehind || intoWall < -sideBand))
        isOtherSide = false;
    side = Lerp(side, isOtherSide ? -1.0f : 1.0f, deltaTime > 0 ? CatchUp(switchSeconds, deltaTime) : 1);
}

float VirtualCamera::TipToKeepInView(Quat rotation, Vec3 position, float fieldOfView) const {
    if (keepInView <= 0) return 0;
    // Tipping turns about the view's own right axis, so only the height and depth of the subject in it count.
    const Vec3 subject = Inverse(rotation) * (pivot - position);
    const float below = Degrees(std::atan2(-subject.y, subject.z));
    return std::max(below - (fieldOfView / 2 - keepInView), 0.0f);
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
