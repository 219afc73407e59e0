/*
 * Finds which colliders the triggers met or left during a step and tells both objects. At the
 * start of a step, triggers without a starting place get one; at its end each trigger is swept
 * from there to its present place, tested where it stands, and compared with its remembered
 * contacts. The changes are collected as notices and sent after the triggers have been examined,
 * because handlers may switch colliders on or off.
 */
#include "engine/physics/TriggerContacts.h"

#include <cfloat>

#include "engine/core/AppLocal.h"
#include "engine/core/Phase.h"
#include "engine/physics/CollisionWorld.h"

namespace Engine {
namespace {

/// Degrees of turn that one straight sweep stands in for. A swung bat is followed in several.
constexpr float turnPerSweep = 12;

Placement PlacementOf(const Body& body) {
    const SceneObject& object = body.collider->Owner();
    return {object.Position(), object.Rotation()};
}

}  // namespace

TriggerContacts::TriggerContacts() {
    passed.Reserve(64);
    touching.Reserve(64);
    OnPhase(Phase::StepStart, [this] { MarkStarts(); });
    OnPhase(Phase::Triggers, [this] { Report(); });
}

// The constructor subscribes to both phases, so asking for the instance is enough.
void TriggerContacts::Start() {
    AppLocal<TriggerContacts>();
}

void TriggerContacts::MarkStarts() {
    for (Body* trigger : CollisionWorld::Get().Triggers()) {
        // A start that is already set is where the last examination ended. It must stay, or motion
        // made between steps would be missed.
        if (!trigger->sweepStart) trigger->sweepStart = PlacementOf(*trigger);
    }
}

void TriggerContacts::Report() {
    CollisionWorld& world = CollisionWorld::Get();
    world.FollowSolids();
    notices.clear();
    for (Body* trigger : world.Triggers()) {
        world.Follow(*trigger);
        Examine(*trigger);
    }
    for (const auto& [trigger, serial, other, entered] : notices) {
        // An earlier handler may have switched either off; a projectile stops at the first thing that it meets.
        if (!trigger->IsActiveAndEnabled() || CollisionWorld::BodyOf(*trigger).serial != serial) continue;
        // Exits are still sent when the other collider is switched off.
        if (entered && !other->IsActiveAndEnabled()) continue;
        const auto notify = entered ? &SceneObject::NotifyTriggerEnter : &SceneObject::NotifyTriggerExit;
        (trigger->Owner().*notify)(*other);
        (other->Owner().*notify)(*trigger);
    }
}

void TriggerContacts::Examine(Body& trigger) {
    CollisionWorld& world = CollisionWorld::Get();
    const Collider& collider = *trigger.collider;
    const Placement end = PlacementOf(trigger), start = trigger.sweepStart.value_or(end);
    trigger.sweepStart = end;

    passed.Clear();
    if (start.position != end.position || start.rotation != end.rotation) {
        // A turn of 30 degrees makes 1 + 2 = 3 straight sweeps, posed at 5, 15 and 25 degrees, the
        // middle of each one's share.
        const int sweeps = 1 + static_cast<int>(Angle(start.rotation, end.rotation) / turnPerSweep);
        const Vec3 motion = (end.position - start.position) / static_cast<float>(sweeps);
        for (int sweep = 0; sweep < sweeps; ++sweep) {
            const auto i = static_cast<float>(sweep);
            const Quat rotation = Slerp(start.rotation, end.rotation, (i + 0.5f) / static_cast<float>(sweeps));
            const Mat4 matrix = Compose(start.position + motion * i, rotation, collider.Owner().WorldScale());
            SweepShapes(world.ShapesOf(collider, matrix), motion, i, trigger, passed);
        }
    }
    touching.Clear();
    // Overlaps at the final place get the latest possible time, so in `passed` they never displace
    // an earlier meeting. The separate list decides below what has been left.
    SweepShapes(world.ShapesOf(collider, collider.Owner().WorldMatrix()), Vec3(0), FLT_MAX, trigger, touching);
    for (const RayHit& hit : touching.Hits()) passed.Add(hit);

    auto& contacts = trigger.contacts;
    for (const RayHit& hit : passed.Hits()) {
        if (std::ranges::find(contacts, hit.collider) != contacts.end()) continue;
        contacts.push_back(hit.collider);
        notices.push_back({trigger.collider, trigger.serial, hit.collider, true});
    }
    // Something passed right through was added just above but is not touching, so its exit follows
    // its entry here. An empty reference is dropped without a notice.
    std::erase_if(contacts, [&](const Ref<Collider>& other) {
        if (touching.Contains(other)) return false;
        if (other) notices.push_back({trigger.collider, trigger.serial, other, false});
        return true;
    });
}

/// Notes each collider on the way, with the time of meeting in place of a distance.
void TriggerContacts::SweepShapes(std::span<const Convex> shapes, Vec3 motion, float startTime, const Body& trigger,
                                  HitList& hits) {
    CollisionWorld& world = CollisionWorld::Get();
    const SceneObject& object = trigger.collider->Owner();
    const LayerMask layers = world.LayersTouching(object.GetLayer());
    for (const Convex& shape : shapes) {
        for (const Piece* piece : world.Gather(Swept(BoundsOf(shape), motion), layers, TriggerQuery::Ignore)) {
            Collider* other = piece->body->collider;
            if (&other->Owner() == &object) continue;
            // Overlap is tested first, since a sweep lets a shape that moves outwards go free.
            if (Separate(shape, piece->shape).distance <= 0) {
                hits.Add({.collider = other, .distance = startTime});
            } else if (const auto impact = Sweep(shape, motion, piece->shape)) {
                hits.Add({.collider = other, .distance = startTime + impact->fraction});
            }
        }
    }
}

}  // namespace Engine
