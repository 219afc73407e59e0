#include "engine/physics/CapsuleMover.h"

#include <algorithm>

#include "engine/physics/CollisionWorld.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr Vec3 up{0, 1, 0};
/// Metres. Less is rounding noise, and acting on it would make a resting character shiver.
constexpr float negligible = 2e-4f;
/// Metres a second into a surface that still count as along it.
constexpr float grazingSpeed = 1e-3f;
constexpr int maxSlides = 5;

Vec3 Level(Vec3 v) {
    return {v.x, 0, v.z};
}

/// Without the part that leads into the surface.
Vec3 Clipped(Vec3 v, Vec3 normal) {
    return v - normal * std::min(Dot(v, normal), 0.f);
}

/// The part that runs along the line where two surfaces meet.
Vec3 AlongSeam(Vec3 v, Vec3 first, Vec3 second) {
    const Vec3 seam = Normalized(Cross(first, second));
    return seam * Dot(v, seam);
}

/// Tilted onto the ground, with the same heading and speed.
Vec3 AlongGround(Vec3 v, Vec3 normal) {
    return CharacterMotor::DirectionAlongSurface(v, normal) * Length(v);
}

/// What is left of `wish` in the air against the last of `walls`, minding the earlier ones.
Vec3 SlideInAir(Vec3 wish, std::span<const Vec3> walls) {
    const Vec3 wall = walls.back();
    // Pushing against a steep slope must not carry the capsule up it.
    if (wall.y > 0) wish = Clipped(wish, Normalized(Level(wall)));
    Vec3 velocity = Clipped(wish, wall);
    bool inSeam = false;
    for (const Vec3 earlier : walls.first(walls.size() - 1)) {
        if (Dot(velocity, earlier) >= -grazingSpeed) continue;
        if (std::exchange(inSeam, true)) return up * (wall.y == 0 ? wish.y : 0);
        velocity = AlongSeam(wish, wall, earlier);
    }
    return velocity;
}

Vec3 SlideOnGround(Vec3 wish, std::span<const Vec3> walls, Vec3 groundNormal) {
    const Vec3 velocity = AlongSeam(wish, walls.back(), groundNormal);
    const bool cornered = std::ranges::any_of(walls, [&](Vec3 wall) { return Dot(velocity, wall) < -grazingSpeed; });
    return cornered ? Vec3(0) : velocity;
}

}  // namespace

void CapsuleMover::Begin(const CharacterMotor& forMotor, IMotorController& itsController,
                         const CapsuleCollider& itsCollider) {
    const Vec3 position = forMotor.Position();
    const CapsuleShape shape = itsCollider.ShapeAt(forMotor.Owner().WorldMatrix());
    motor = &forMotor;
    controller = &itsController;
    own = &itsCollider;
    capsule = {shape.a - position, shape.b - position, shape.radius};
    minGroundNormalY = std::cos(Radians(motor->maxSlopeAngle));
    state = {position, motor->Velocity()};
    ground = motor->Ground();
    hits.clear();
}

void CapsuleMover::Settle() {
    GatherAndUnstick(0);
    Land(motor->maxStepHeight);
}

void CapsuleMover::Move(Vec3 velocity, float deltaTime, bool mayGround) {
    GatherAndUnstick(Length(velocity) * deltaTime + motor->separationSpeed * deltaTime);
    MakeRoom(deltaTime);

    state.velocity = velocity;
    if (ground.isStable && mayGround) {
        state.groundNormal = ground.normal;
        // Whatever leads off or into the ground is dropped; a request that follows it keeps its whole speed.
        const Vec3 heading = CharacterMotor::DirectionAlongSurface(velocity, ground.normal);
        state.velocity = heading * std::max(Dot(velocity, heading), 0.f);
    }
    const State start = state;
    const std::optional<size_t> stepHit = Slide(state, deltaTime, mayGround);
    if (stepHit && start.groundNormal) TryStep(start, deltaTime, *stepHit);

    const bool isWedged = mayGround && velocity.y < 0 && state.velocity.y == 0;
    if (state.groundNormal || isWedged) {
        Land(motor->maxStepHeight);
    } else if (mayGround && state.velocity.y <= 0) {
        Land(2 * motor->skinWidth);
    } else {
        ground = {};
    }
}

void CapsuleMover::GatherAndUnstick(float travel) {
    // Between boxes that stand shoulder to shoulder, each would hand the capsule to the other for ever.
    constexpr int shortestWayPasses = 4, passes = 24;
    Gather(travel);
    for (int pass = 0; pass < passes && PushOut(pass >= shortestWayPasses); ++pass) Gather(travel);
}

void CapsuleMover::Gather(float travel) {
    const Bounds body = BoundsOf(ShapeAt(state.position));
    const Vec3 reach = Vec3(travel + motor->maxStepHeight) + up * motor->maxStepHeight;
    CollisionWorld& world = CollisionWorld::Get();
    const LayerMask layers{motor->collidableLayers.bits & world.LayersTouching(own->Owner().GetLayer()).bits};
    obstacles.clear();
    // Nobody steps onto a character, so those are sought only as far as the capsule travels.
    const Bounds region{body.min - reach, body.max + reach}, walk{body.min - travel, body.max + travel};
    for (const Piece* piece : world.Gather(region, walk, layers, TriggerQuery::Ignore)) {
        Collider* collider = piece->body->collider;
        if (collider == own) continue;
        Convex shape = piece->shape;
        if (piece->body->isCharacter) {
            auto& other = std::get<CapsuleShape>(shape);
            const Bounds extent = BoundsOf(other);
            if (extent.min.y >= body.max.y || extent.max.y <= body.min.y) continue;
            if (Length(Level(other.a - state.position - capsule.a)) > other.radius + capsule.radius + travel) continue;
            // As a pillar it has no top to land on, and only ever pushes sideways.
            other.a.y = body.min.y - reach.y;
            other.b = {other.a.x, body.max.y + reach.y, other.a.z};
        }
        if (controller->IsColliderValidForCollisions(*collider)) {
            obstacles.push_back({shape, collider, piece->body->isCharacter});
        }
    }
}

bool CapsuleMover::PushOut(bool upwardOnly) {
    bool pushed = false;
    for (const Obstacle& obstacle : obstacles) {
        if (obstacle.isCharacter) continue;
        const Separation gap = Separate(ShapeAt(state.position), obstacle.shape);
        if (gap.distance >= -2 * motor->skinWidth) continue;
        // The nearest way out of a tall box may be through the floor that it stands on.
        const bool buried = gap.distance <= -capsule.radius;
        const bool rises = buried && (upwardOnly || IsWalkable(-gap.normal));
        state.position += rises ? up * capsule.radius : gap.normal * -gap.distance;
        pushed = true;
        const Ref<Collider> collider = obstacle.collider;
        if (std::ranges::find(hits, collider, &MotorHit::collider) == hits.end()) {
            hits.push_back({MotorHit::Kind::Overlap, collider, gap.normal, gap.point});
        }
    }
    return pushed;
}

void CapsuleMover::MakeRoom(float deltaTime) {
    Vec3 push{0};
    for (const Obstacle& obstacle : obstacles) {
        if (!obstacle.isCharacter) continue;
        const Separation gap = Separate(ShapeAt(state.position), obstacle.shape);
        if (gap.distance >= -2 * motor->skinWidth) continue;
        push += Level(gap.normal) * -gap.distance;
        hits.push_back({MotorHit::Kind::Overlap, obstacle.collider, gap.normal, gap.point});
    }
    push = Normalized(push) * std::min(Length(push), motor->separationSpeed * deltaTime);
    for (int i = 0; i < 2 && push != Vec3(0); ++i) {
        const auto contact = Cast(state.position, push, false);
        state.position += push * (contact ? contact->impact.fraction : 1);
        if (!contact) break;
        push = Clipped(push * (1 - contact->impact.fraction), contact->impact.normal);
    }
}

std::optional<size_t> CapsuleMover::Slide(State& moving, float deltaTime, bool mayGround) {
    // Each wall is measured against the wish, not against what earlier walls left of it: otherwise a capsule that
    // presses into a wide corner is passed to and fro between its sides.
    Vec3 wish = moving.velocity;
    std::array<Vec3, maxSlides> walls;
    size_t wallCount = 0;
    std::optional<size_t> stepHit;
    for (int i = 0; i < maxSlides && moving.velocity != Vec3(0); ++i) {
        const Vec3 motion = moving.velocity * deltaTime;
        const auto contact = Cast(moving.position, motion, true);
        if (!contact) {
            moving.position += motion;
            break;
        }
        const auto& [impact, obstacle] = *contact;
        moving.position += motion * impact.fraction;
        deltaTime *= 1 - impact.fraction;

        MotorHit hit{MotorHit::Kind::Movement, obstacle->collider, impact.normal, impact.point};
        hit.stability.isStable = IsWalkable(impact.normal) && StandingNormal(*contact);
        controller->ProcessHitStability(*obstacle->collider, impact.normal, impact.point, hit.stability);
        hits.push_back(hit);

        if (hit.stability.isStable && mayGround) {
            wish = AlongGround(moving.groundNormal ? wish : Level(wish), impact.normal);
            moving.velocity = wish;
            moving.groundNormal = impact.normal;
            continue;
        }
        walls[wallCount++] = impact.normal;
        const std::span<const Vec3> touched(walls.data(), wallCount);
        if (!moving.groundNormal) {
            moving.velocity = hit.stability.isStable ? Clipped(wish, impact.normal) : SlideInAir(wish, touched);
            continue;
        }
        moving.velocity = SlideOnGround(wish, touched, *moving.groundNormal);
        // A level normal comes from a face, which goes on above the point of contact.
        const float top = impact.normal.y > 0.01f ? impact.point.y : BoundsOf(obstacle->shape).max.y;
        if (!stepHit && !obstacle->isCharacter && top - ground.point.y <= motor->maxStepHeight + motor->skinWidth) {
            stepHit = hits.size() - 1;
        }
    }
    return stepHit;
}

/// Makes the same move again, up, forward and down, and keeps whichever got further.
void CapsuleMover::TryStep(const State& start, float deltaTime, size_t stepHit) {
    const size_t levelHits = hits.size();
    const auto ceiling = Cast(start.position, up * motor->maxStepHeight, false);
    const float lift = motor->maxStepHeight * (ceiling ? ceiling->impact.fraction : 1);
    State raised = start;
    raised.position += up * lift;
    Slide(raised, deltaTime, true);

    const auto footing = FindGround(raised.position, lift + motor->maxStepHeight);
    const bool climbed = footing &&
                         footing->ground.point.y - ground.point.y <= motor->maxStepHeight + motor->skinWidth &&
                         Dot(footing->position - state.position, Normalized(Level(start.velocity))) > negligible;
    if (!climbed) {
        hits.resize(levelHits);
        return;
    }
    state = {footing->position, raised.velocity, footing->ground.normal};
    hits[stepHit].stability.isValidStep = true;
    hits.erase(hits.begin() + static_cast<ptrdiff_t>(stepHit) + 1, hits.begin() + static_cast<ptrdiff_t>(levelHits));
}

std::optional<CapsuleMover::Footing> CapsuleMover::FindGround(Vec3 from, float reach) const {
    // Starting a little high brings back a capsule that has grazed into the floor.
    const float lift = 2 * motor->skinWidth;
    from += up * lift;
    reach += lift;
    // What it first leans on may be steep and yet have a floor at its foot, so it slides on as it would in a fall.
    std::array<Vec3, maxSlides> walls;
    Vec3 direction = -up;
    for (size_t i = 0; i < walls.size(); ++i) {
        const float length = std::max(reach, 2 * lift) + lift;
        const auto contact = Cast(from, direction * length, false);
        if (!contact) break;
        const Impact& impact = contact->impact;
        from += direction * (length * impact.fraction);
        reach -= length * impact.fraction;

        std::optional<Vec3> normal = StandingNormal(*contact);
        if (!normal) {
            walls[i] = impact.normal;
            direction = Normalized(SlideInAir(-up, std::span(walls).first(i + 1)));
            // Steep surfaces that leave no steep way down between them are a gutter or a wedge, and hold it up.
            if (i > 0 && (direction == Vec3(0) || Length(Level(direction)) >= minGroundNormalY)) normal = up;
        }
        if (normal) return Footing{from, {true, *normal, impact.point, contact->obstacle->collider}};
    }
    return std::nullopt;
}

void CapsuleMover::Land(float reach) {
    const auto footing = FindGround(state.position, reach);
    ground = footing ? footing->ground : Grounding{};
    if (!footing) return;
    if (Distance(footing->position, state.position) > negligible) state.position = footing->position;
    state.velocity = AlongGround(state.groundNormal ? state.velocity : Level(state.velocity), ground.normal);
}

std::optional<CapsuleMover::Contact> CapsuleMover::Cast(Vec3 from, Vec3 motion, bool withCharacters) const {
    const Convex outer = ShapeAt(from), inner = ShapeAt(from, motor->skinWidth);
    std::optional<Contact> nearest;
    for (const Obstacle& obstacle : obstacles) {
        if (obstacle.isCharacter && !withCharacters) continue;
        const auto impact = Sweep(outer, motion, obstacle.shape);
        if (!impact || (nearest && nearest->impact.fraction <= impact->fraction)) continue;
        // What only grazes the skin is a seam between flush surfaces.
        if (Sweep(inner, motion, obstacle.shape)) nearest = {*impact, &obstacle};
    }
    return nearest;
}

std::optional<Impact> CapsuleMover::Ray(Vec3 from, Vec3 motion) const {
    std::optional<Impact> nearest;
    for (const Obstacle& obstacle : obstacles) {
        if (obstacle.isCharacter) continue;
        const auto impact = Sweep(CapsuleShape{from, from, 0}, motion, obstacle.shape);
        if (impact && (!nearest || impact->fraction < nearest->fraction)) nearest = impact;
    }
    return nearest;
}

std::optional<Vec3> CapsuleMover::StandingNormal(const Contact& contact) const {
    const auto& [impact, obstacle] = contact;
    if (obstacle->isCharacter || impact.normal.y <= 0) return std::nullopt;
    if (!motor->stableGroundLayers.Contains(obstacle->collider->Owner().GetLayer())) return std::nullopt;
    if (impact.normal == up) return up;

    // On an edge the contact's normal tells where the capsule is, not how the ground lies; so look just beyond it.
    constexpr float beyond = 0.02f, before = 0.08f, above = 0.05f;
    const Vec3 outward = Normalized(Level(impact.normal));
    const auto surface = Ray(impact.point - outward * beyond + up * above, -up * (2 * above));
    const bool hasTop = surface && surface->fraction > 0 && IsWalkable(surface->normal);
    if (IsWalkable(impact.normal))
        return hasTop && surface->normal.y > impact.normal.y ? surface->normal : impact.normal;

    // Far out on an edge it stands only if that is a step's, with a floor close below.
    if (hasTop && Ray(impact.point + outward * before, -up * (motor->maxStepHeight + motor->skinWidth))) {
        return surface->normal;
    }
    return std::nullopt;
}

CapsuleShape CapsuleMover::ShapeAt(Vec3 position, float inset) const {
    return {position + capsule.a, position + capsule.b, capsule.radius - inset};
}

}  // namespace Engine
