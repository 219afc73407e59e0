/*
 * Turns a collider's settings and its object's world matrix into convex shapes for the collision
 * world. Each collider owns a Body, which is registered with the world while the collider is
 * enabled; the world calls back through AppendShapes when it has to place that body. A sphere is
 * passed on as a capsule whose ends coincide, so boxes and capsules are the only shapes made here.
 */
#include "engine/physics/Collider.h"

#include "engine/data/Type.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/TriggerContacts.h"
#include "engine/render/Gizmos.h"

namespace Engine {
namespace {

Vec3 ScaleOf(const Mat4& world) {
    // The lengths of the matrix's axis columns, so the sign is lost: a mirrored axis scaled by -2
    // counts as 2.
    return {Length(Vec3(world[0])), Length(Vec3(world[1])), Length(Vec3(world[2]))};
}

}  // namespace

// The body lives as long as the collider, enabled or not, so it can be marked before it is first
// placed, as CharacterMotor does.
Collider::Collider() : body(std::make_unique<Body>()) {
    body->collider = this;
}
// Defined here because the header only declares Body, and unique_ptr needs the whole type to
// delete it.
Collider::~Collider() = default;

void Collider::Describe(Type<Collider>& type) {
    type.Field("isTrigger", &Collider::isTrigger);
}

void Collider::OnLoaded() {
    // A blow's trigger comes and goes all through a fight; the room for what it touches is taken when it is made.
    if (isTrigger) body->contacts.reserve(8);
}

void Collider::SetTrigger(bool value) {
    if (value == isTrigger) return;
    // The world picks its list by this flag, so the body must be removed under the old value and
    // added under the new one. Adding it again also gives it a new serial.
    if (IsActiveAndEnabled()) OnDisable();
    isTrigger = value;
    OnLoaded();
    if (IsActiveAndEnabled()) OnEnable();
}

Bounds Collider::WorldBounds() const {
    return BoundsOf(CollisionWorld::Get().ShapesOf(*this, Owner().WorldMatrix()));
}

void Collider::Refresh() {
    // A disabled collider needs nothing, since enabling it places it afresh.
    if (IsActiveAndEnabled()) CollisionWorld::Get().Invalidate(*body);
}

void Collider::OnEnable() {
    TriggerContacts::Start();
    CollisionWorld::Get().Add(*body);
}

void Collider::OnDisable() {
    CollisionWorld::Get().Remove(*body);
}

void Collider::OnDrawGizmos() {
    const Color color = isTrigger ? Color{1, 0.8f, 0.2f, 0.6f} : Color{0.3f, 1, 0.4f, 0.35f};
    std::vector<Convex> shapes;
    AppendShapes(Owner().WorldMatrix(), shapes);
    for (const Convex& shape : shapes) {
        if (const auto* box = std::get_if<BoxShape>(&shape)) {
            Gizmos::Box({-box->halfSize, box->halfSize}, color, Compose(box->center, Quat(box->axes), Vec3(1)));
        } else if (const auto* capsule = std::get_if<CapsuleShape>(&shape)) {
            for (const Vec3& end : {capsule->a, capsule->b}) Gizmos::Sphere(end, capsule->radius, color);
        }
    }
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

void BoxCollider::AppendShapes(const Mat4& world, std::vector<Convex>& shapes) const {
    // The axes are set square, since a turned child of an unevenly scaled object is sheared.
    const Quat rotation = LookRotation(Vec3(world[2]), Vec3(world[1]));
    // A negative size counts as positive: size (1, -2, 4) at scale (2, 1, 1) gives half sizes (1,
    // 1, 2).
    shapes.emplace_back(
        BoxShape{world * Vec4(center, 1), glm::mat3_cast(rotation), glm::abs(size) * ScaleOf(world) / 2.f});
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>().Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
}

void SphereCollider::AppendShapes(const Mat4& world, std::vector<Convex>& shapes) const {
    const Vec3 middle = world * Vec4(center, 1), scale = ScaleOf(world);
    // The largest scale counts on all axes, so the sphere stays round: radius 0.5 at scale (1, 3,
    // 1) becomes 1.5.
    shapes.emplace_back(CapsuleShape{middle, middle, radius * std::max({scale.x, scale.y, scale.z})});
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height);
}

void CapsuleCollider::AppendShapes(const Mat4& world, std::vector<Convex>& shapes) const {
    shapes.emplace_back(ShapeAt(world));
}

CapsuleShape CapsuleCollider::ShapeAt(const Mat4& world) const {
    const Vec3 middle = world * Vec4(center, 1), scale = ScaleOf(world);
    const float worldRadius = radius * std::max(scale.x, scale.z);
    // Half the distance between the centres of the round ends. Height 2 and radius 0.5 leave 1 -
    // 0.5 = 0.5, so the tips lie 1 from the middle. With x scaled by 3 the radius is 1.5 and the
    // difference negative; the clamp makes it a sphere, which is then taller than the height asked
    // for.
    const Vec3 half = Normalized(Vec3(world[1])) * std::max(height * scale.y / 2 - worldRadius, 0.f);
    return {middle - half, middle + half, worldRadius};
}

}  // namespace Engine
