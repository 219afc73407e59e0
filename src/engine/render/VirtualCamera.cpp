#include "engine/render/VirtualCamera.h"

#include <algorithm>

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
/// Degrees between the lines that are tried for room on the way back to none and ahead along the turn.
constexpr float wayStep = 5;
/// Seconds of the followed object's turn over which the camera looks ahead for what straight back would meet, and the
/// share of its room below which a line that it would come to next counts as the edge of something.
constexpr float lookAhead = 0.4f, suddenShare = 0.5f;
/// Metres by which another swing must beat the one it is on to count as having room.
constexpr float roomToSpare = 0.3f;
/// What passing a line with less room than the one that it is on costs, on the way to another swing.
constexpr float throughWall = 5;
/// How much longer the way through a line counts where walls leave it no room at all, and so in proportion to what
/// they take: the camera would be pulled in against him all that while.
constexpr float crampedWay = 1;
/// Metres by which the shoulder stops short of a wall, so that the boom does not start against it, where the least turn
/// towards the wall would pull it in.
constexpr float standOff = 0.1f;
/// Seconds over which the followed object's turn is reckoned.
constexpr float turnDamping = 0.1f;

/// Degrees below level, up to 90.
float PitchOf(Quat rotation) {
    return Degrees(std::asin(Clamp(-(rotation * Axis::forward).y, -1.0f, 1.0f)));
}

/// Degrees by the compass.
float YawOf(Quat rotation) {
    const Vec3 ahead = rotation * Axis::forward;
    return Degrees(std::atan2(ahead.x, ahead.z));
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
    // Where it was going stays where it was while he turns, so that the camera need not swing round with him.
    const float yaw = YawOf(turned);
    if (!isCut) {
        wantedSwing.x -= DeltaAngle(lastYaw, yaw);
        wantedSwing.x = IsRound() ? DeltaAngle(0, wantedSwing.x) : Clamp(wantedSwing.x, -widestSwing, widestSwing);
    }
    const float turning = isCut || deltaTime <= 0 ? 0 : DeltaAngle(lastYaw, yaw) / deltaTime;
    turnSpeed = Lerp(turnSpeed, turning, CatchUp(turnDamping, deltaTime));
    lastYaw = yaw;
    const Course course = ChooseSwing(turned, isCut);
    wantedSwing = course.goal;
    Swing step = Between(swing, course.toward);
    const float most = swingSpeed * deltaTime;
    if (!isCut && swingSpeed > 0 && Length(step) > most) step *= most / Length(step);
    swing = Between(Swing(0), swing + step);

    // In at once, and back out gently; the shoulder gives way first, or walking along a wall would pull the whole boom
    // in.
    const auto yield = [&](float& share, float free) {
        share = isCut ? free : std::min(free, Lerp(share, free, CatchUp(recovery, deltaTime)));
    };
    const Line line = Boom(turned, swing, laggingPivot);
    yield(shoulderReach, line.shoulderFree);
    const Vec3 shoulderEnd = laggingPivot + line.aside * shoulderReach;
    yield(reach, FreeShare(shoulderEnd, shoulderEnd + line.back));
    view.position = laggingPivot + Along(line, laggingPivot, shoulderReach, reach);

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
    line.shoulderFree = FreeShare(from, from + line.aside);
    const float across = Length(line.aside);
    if (line.shoulderFree < 1) line.shoulderFree = std::max(line.shoulderFree * across - standOff, 0.0f) / across;
    const Vec3 start = from + line.aside * line.shoulderFree;
    line.free = FreeShare(start, start + line.back);
    return line;
}

Vec3 VirtualCamera::Along(const Line& line, Vec3 from, float shoulderShare, float share) const {
    // Drawn in, the boom keeps the shoulder in proportion, so that he stays where he was in the picture instead of
    // sliding to its edge; but not where something that the line past the shoulder clears, such as a post beside
    // him, would leave it less than half as long.
    const Vec3 past = line.aside * shoulderShare + line.back * share;
    if (share >= shoulderShare) return past;
    const Vec3 drawnIn = line.aside * share;
    const Vec3 inProportion =
        drawnIn + line.back * share * FreeShare(from + drawnIn, from + drawnIn + line.back * share);
    return Length(inProportion) * 2 >= Length(past) ? inProportion : past;
}

float VirtualCamera::Room(Quat rotation, Swing swing) const {
    // From where the camera trails him, which is where it would go.
    const Line line = Boom(rotation, swing, laggingPivot);
    const Vec3 end = line.aside * std::min(line.shoulderFree, line.free) + line.back * line.free;
    // Pressed against a wall, the camera sees little but the wall beside it, so such a place counts as less room.
    std::array<Ref<Collider>, 1> touched;
    const Vec3 camera = laggingPivot + end;
    const bool isCramped = Physics::OverlapSphere(camera, collisionRadius + clearance, touched, collideWith) > 0;
    // Round the corner of something, by way of the shoulder, it would look at the back of that.
    const bool isBehind = Physics::Raycast(pivot, camera - pivot, Length(camera - pivot), collideWith).has_value();
    return Length(end) * (isCramped ? crampedShare : 1) * (isBehind ? crampedShare * crampedShare : 1);
}

VirtualCamera::Course VirtualCamera::ChooseSwing(Quat rotation, bool isCut) const {
    if (shortestBoom <= 0) return {};
    const float enough = std::min(shortestBoom, Length(shoulder - Axis::forward * distance));
    if (Room(rotation, Swing(0)) >= enough - 1e-3f) {
        // Straight back, unless the way there goes through something that leaves less room than the line it is on, or
        // he is turning towards something that straight back would come up against in a moment.
        if (isCut) return {};
        const auto roomsOnTheWay = [&](Swing from, Swing to) {
            const Swing way = Between(from, to);
            const int steps = int(std::ceil(Length(way) / wayStep));
            std::vector<float> rooms;
            for (int step = 1; step <= steps; ++step)
                rooms.push_back(Room(rotation, from + way * (float(step) / float(steps))));
            return rooms;
        };
        const float least = std::min(Room(rotation, swing), enough);
        bool isClear =
            std::ranges::all_of(roomsOnTheWay(swing, Swing(0)), [&](float room) { return room >= least - 1e-3f; });
        // A wall that he turns towards pulls the boom in little by little, and the camera swings away as it does; but
        // the edge of something, such as a trunk or a post, would pull it in all at once.
        float before = Room(rotation, Swing(0));
        for (const float room : roomsOnTheWay(Swing(0), Swing(turnSpeed * lookAhead, 0))) {
            isClear = isClear && (room >= enough - 1e-3f || room >= before * suddenShare);
            before = room;
        }
        if (isClear) return {};
    }
    return BestSwing(rotation, enough, isCut);
}

VirtualCamera::Course VirtualCamera::BestSwing(Quat rotation, float enough, bool isCut) const {
    const float pitch = PitchOf(rotation);
    std::vector<float> asides, ups;
    // Right round, it swings on past the front either way.
    const bool isRound = IsRound();
    // Lined up with where it is going, so that staying there is one of them.
    const float offset = wantedSwing.x - yawStep * std::round(wantedSwing.x / yawStep);
    if (isRound) {
        const float first = offset - yawStep * std::ceil((180 + offset) / yawStep - 1);
        for (int step = 0; step < int(std::lround(360 / yawStep)); ++step)
            asides.push_back(first + float(step) * yawStep);
    } else {
        asides.push_back(-widestSwing);
        for (float aside = offset - yawStep * std::floor((widestSwing + offset) / yawStep); aside < widestSwing;
             aside += yawStep) {
            if (aside > -widestSwing + 1) asides.push_back(aside);
        }
        asides.push_back(widestSwing);
    }
    for (float up = -steepestSwing; up <= steepestSwing + 1e-3f; up += pitchStep) ups.push_back(up);
    // Beyond the steepest swing, looking down from as high as it goes, for where nothing nearer has room; the way there
    // is dearer than any line that has room.
    for (float up = steepestSwing + pitchStep; pitch + up <= steepest + 1e-3f; up += pitchStep) ups.push_back(up);

    // The swings tried lie on a grid, which the camera crosses from one to the next.
    struct Cell {
        Swing swing;
        float room = 0, cost = 0, way = std::numeric_limits<float>::infinity();
        int from = -1;
    };
    std::vector<Cell> cells(asides.size() * ups.size());
    const auto at = [&](size_t aside, size_t up) -> Cell& { return cells[aside * ups.size() + up]; };
    int start = -1;
    for (size_t i = 0; i < asides.size(); ++i) {
        for (size_t j = 0; j < ups.size(); ++j) {
            Cell& cell = at(i, j);
            cell.swing = Swing(asides[i], ups[j]);
            if (std::abs(pitch + ups[j]) > steepest) continue;
            cell.room = Room(rotation, cell.swing);
            const bool isCurrent = Length(Between(cell.swing, wantedSwing)) < 1e-3f;
            const bool hasRoom = cell.room >= enough + (isCurrent ? -1e-3f : roomToSpare);
            cell.cost = std::abs(asides[i]) * costAside + std::abs(ups[j]) * costUpOrDown;
            if (!hasRoom) cell.cost += 10 + (enough - cell.room) * 5;
            if (ups[j] > steepestSwing + 1e-3f) cell.cost += 5;
            if (isCurrent) cell.cost -= loyalty;
            if (asides[i] * wantedSwing.x < 0) cell.cost += loyalty;
            const int index = int(&cell - cells.data());
            if (start < 0 || Length(Between(swing, cell.swing)) < Length(Between(swing, cells[size_t(start)].swing)))
                start = index;
        }
    }
    if (start < 0) return {wantedSwing, wantedSwing};

    // The way there counts too, since the camera swings through whatever lies between: the longer, the dearer, the
    // less room the lines on it leave, the dearer again, and dearest through a line with less room than the one that it
    // is on, where it would be pulled in against him. The cheapest way to each line is found from the nearest outwards.
    const float least = std::min(cells[size_t(start)].room, enough) - 1e-3f;
    // It counts in the time that the way takes: while he turns, the lines stay where they are and he turns away from
    // them, so the camera comes round to those he turns away from slowly and to those he turns towards fast.
    const auto wayBetween = [&](Swing from, Swing to) {
        const Swing way = Between(from, to);
        if (swingSpeed <= 0) return Length(way) * costOfTheWay;
        const float closing = std::max(swingSpeed + (way.x < 0 ? -turnSpeed : turnSpeed), swingSpeed / 20);
        return Length(Swing(way.x * swingSpeed / closing, way.y)) * costOfTheWay;
    };
    cells[size_t(start)].way = isCut ? 0 : wayBetween(swing, cells[size_t(start)].swing);
    std::vector<bool> isDone(cells.size(), false);
    const int count = int(asides.size());
    for (;;) {
        int next = -1;
        for (size_t index = 0; index < cells.size(); ++index) {
            if (!isDone[index] && std::isfinite(cells[index].way) &&
                (next < 0 || cells[index].way < cells[size_t(next)].way))
                next = int(index);
        }
        if (next < 0) break;
        isDone[size_t(next)] = true;
        const int i = next / int(ups.size()), j = next % int(ups.size());
        for (int di = -1; di <= 1; ++di) {
            for (int dj = -1; dj <= 1; ++dj) {
                const int ni = isRound ? (i + di + count) % count : i + di, nj = j + dj;
                if ((di == 0 && dj == 0) || ni < 0 || nj < 0 || ni >= count || nj >= int(ups.size())) continue;
                Cell& other = at(size_t(ni), size_t(nj));
                if (std::abs(pitch + other.swing.y) > steepest) continue;
                const Cell& here = cells[size_t(next)];
                float way = here.way;
                if (!isCut) {
                    const float taken = std::max(1 - other.room / enough, 0.0f);
                    way += wayBetween(here.swing, other.swing) * (1 + crampedWay * taken) +
                           (other.room < least ? throughWall : 0);
                }
                if (way < other.way) {
                    other.way = way;
                    other.from = next;
                }
            }
        }
    }
    int best = start;
    for (size_t index = 0; index < cells.size(); ++index) {
        if (std::isfinite(cells[index].way) &&
            cells[index].cost + cells[index].way < cells[size_t(best)].cost + cells[size_t(best)].way)
            best = int(index);
    }
    // It heads for the next line on the way there.
    int toward = best;
    while (cells[size_t(toward)].from >= 0 && cells[size_t(toward)].from != start) toward = cells[size_t(toward)].from;
    return {cells[size_t(best)].swing, isCut ? cells[size_t(best)].swing : cells[size_t(toward)].swing};
}

VirtualCamera::Swing VirtualCamera::Between(Swing from, Swing to) const {
    const Swing way = to - from;
    return IsRound() ? Swing(DeltaAngle(from.x, to.x), way.y) : way;
}

Quat VirtualCamera::Hold(Quat view, Vec3 position) const {
    const Vec3 toSubject = pivot - position;
    if (Length(toSubject) < 1e-3f || (holdAside <= 0 && holdAbove <= 0 && holdBelow <= 0)) return view;
    // By the compass and by height, which stay true however steeply the view looks down.
    float yaw = YawOf(view), down = PitchOf(view);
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

float VirtualCamera::FreeShare(Vec3 from, Vec3 to) const {
    const Vec3 direction = Normalized(to - from);
    if (direction == Vec3(0)) return 1;
    const auto hit = Physics::SphereCast(from, collisionRadius, direction, Distance(from, to), collideWith);
    return hit ? hit->distance / Distance(from, to) : 1;
}

Vec3 VirtualCamera::KeepOutOfWalls(Vec3 position) const {
    return follow ? KeepOut(pivot, position) : position;
}

}  // namespace Engine
