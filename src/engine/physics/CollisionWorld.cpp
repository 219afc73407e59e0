/*
 * Keeps the shapes of enabled colliders and finds those whose bounds meet a region. Solid pieces
 * are leaves in one of two Bullet trees, scenery or characters, while triggers stay in a plain
 * list that is scanned on request. Adding or invalidating a body only queues it; the next Follow
 * or Gather places the whole queue before it does anything else. Solids whose objects have moved
 * are noticed by their transform version. Gather and ShapesOf return views of shared buffers,
 * which hold only until the same method is called again.
 */
#include "engine/physics/CollisionWorld.h"

#include <algorithm>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/assets/ProjectSettings.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/core/Phase.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

/// Metres that a moving piece may stray before the tree has to be changed.
constexpr float slack = 0.07f;
/// Insertions alone leave the tree lopsided after a map has been loaded.
constexpr int insertionsPerBalancing = 48;
/// A crowd's tree decays as it mills about, so each of its leaves is put in afresh once in so many steps.
constexpr int stepsPerRenewal = 64;

btDbvtVolume ToVolume(const Bounds& b) {
    return btDbvtVolume::FromMM({b.min.x, b.min.y, b.min.z}, {b.max.x, b.max.y, b.max.z});
}

bool IsFinite(const Convex& shape) {
    const Bounds bounds = BoundsOf(shape);
    return Engine::IsFinite(bounds.min) && Engine::IsFinite(bounds.max);
}

// The layer is read from the object at each query, so a changed layer counts without placing the
// body again.
bool IsOn(const Body& body, LayerMask layers) {
    return layers.Contains(body.collider->Owner().GetLayer());
}

struct Collector final : btDbvt::ICollide {
    Collector(LayerMask layers, std::vector<const Piece*>& found) : layers(layers), found(found) {}
    using ICollide::Process;
    // Leaves may be larger than their pieces by the slack, so a piece just outside the region can
    // be found too.
    void Process(const btDbvtNode* leaf) override {
        const auto* piece = static_cast<const Piece*>(leaf->data);
        if (IsOn(*piece->body, layers)) found.push_back(piece);
    }

    LayerMask layers;
    std::vector<const Piece*>& found;
};

}  // namespace

Bounds Swept(const Bounds& bounds, Vec3 motion) {
    // Grows the box only on the side it moves towards: 0 to 1 with a motion of -2 becomes -2 to 1.
    return {bounds.min + glm::min(motion, Vec3(0)), bounds.max + glm::max(motion, Vec3(0))};
}

CollisionWorld::CollisionWorld() : scenery(std::make_unique<btDbvt>()), characters(std::make_unique<btDbvt>()) {
    layerMatrix.fill(LayerMask::Everything());
    // Blows' triggers come and go all through a fight; room for a crowd's is taken before the first one.
    solids.reserve(1024);
    triggers.reserve(1024);
    invalid.reserve(1024);
    gathered.reserve(256);
    for (const auto& [firstName, secondName] : ProjectSettings::Get().ignoredCollisions) {
        const Layer first = Layer::Named(firstName), second = Layer::Named(secondName);
        // Both directions are cleared, so the matrix gives the same answer whichever layer is
        // asked first.
        layerMatrix[first.index] = layerMatrix[first.index].Without(second);
        layerMatrix[second.index] = layerMatrix[second.index].Without(first);
    }
    OnPhase(Phase::StepStart, [this] {
        FollowSolids();
        // 640 leaves renew 10 in a step; below 64 the division gives 0 and none is renewed.
        characters->optimizeIncremental(characters->m_leaves / stepsPerRenewal);
    });
}

CollisionWorld::~CollisionWorld() = default;

CollisionWorld& CollisionWorld::Get() {
    return AppLocal<CollisionWorld>();
}

void CollisionWorld::Add(Body& body) {
    // Serials rise with each adding and set the order of what Gather returns; a collider that is
    // enabled again goes to the end.
    body.serial = nextSerial++;
    (body.collider->IsTrigger() ? triggers : solids).push_back(&body);
    Invalidate(body);
}

void CollisionWorld::Remove(Body& body) {
    // Relies on the trigger flag being the same as when the body was added.
    std::erase(body.collider->IsTrigger() ? triggers : solids, &body);
    // The queue holds bare pointers and may list a body twice, so every entry has to go before the
    // collider can be destroyed.
    std::erase(invalid, &body);
    ClearPieces(body);
    body.contacts.clear();
}

void CollisionWorld::Invalidate(Body& body) {
    body.sweepStart.reset();
    invalid.push_back(&body);
}

void CollisionWorld::Follow(Body& body) {
    // Changed settings do not alter the transform version, so the queue is placed first, and the
    // comparison then catches an object that has moved.
    PlaceInvalid();
    if (body.transformVersion != body.collider->Owner().TransformVersion()) Place(body);
}

void CollisionWorld::FollowSolids() {
    for (Body* body : solids) Follow(*body);
    // Insertions into both trees share one count, and at 48 both are rebuilt.
    if (insertionsSinceBalancing < insertionsPerBalancing) return;
    insertionsSinceBalancing = 0;
    scenery->optimizeTopDown(4);
    characters->optimizeTopDown(4);
}

std::span<const Piece* const> CollisionWorld::Gather(const Bounds& region, const Bounds& characterRegion,
                                                     LayerMask layers, TriggerQuery query) {
    // Without this, a collider enabled or refreshed since the last placing would be missing or
    // found at its old place.
    PlaceInvalid();
    gathered.clear();
    Collector collector(layers, gathered);
    scenery->collideTV(scenery->m_root, ToVolume(region), collector);
    characters->collideTV(characters->m_root, ToVolume(characterRegion), collector);
    if (query == TriggerQuery::Include) {
        for (const Body* trigger : triggers) {
            for (const Piece& piece : trigger->pieces) {
                if (IsOn(*trigger, layers) && region.Intersects(BoundsOf(piece.shape))) {
                    gathered.push_back(&piece);
                }
            }
        }
    }
    // The order in which a tree yields its leaves changes as it is rebalanced. Sorting by serial,
    // then by address within a body's own array, makes the result independent of that.
    std::ranges::sort(gathered, {}, [](const Piece* piece) { return std::pair(piece->body->serial, piece); });
    return gathered;
}

std::span<const Convex> CollisionWorld::ShapesOf(const Collider& collider, const Mat4& world) {
    // Has a buffer of its own, apart from the one that Place fills, and leaves the placed pieces
    // untouched.
    askedShapes.clear();
    collider.AppendShapes(world, askedShapes);
    return askedShapes;
}

void CollisionWorld::PlaceInvalid() {
    for (Body* body : invalid) Place(*body);
    invalid.clear();
}

void CollisionWorld::Place(Body& body) {
    const SceneObject& object = body.collider->Owner();
    // Stored before the shapes are checked, so a refused collider is not tried and logged again in
    // every step. It keeps its former pieces until its object moves or it is invalidated.
    body.transformVersion = object.TransformVersion();
    shapes.clear();
    body.collider->AppendShapes(object.WorldMatrix(), shapes);
    if (!std::ranges::all_of(shapes, [](const Convex& shape) { return IsFinite(shape); })) {
        Log::Error("{}: refused a collider that is not finite", object.Path());
        return;
    }
    if (shapes.size() != body.pieces.size()) {
        // Leaves point at the pieces, and resizing may move those in memory, so the leaves come
        // out first. With an unchanged count the pieces stay where they are and keep their leaves.
        ClearPieces(body);
        body.pieces.resize(shapes.size());
    }
    for (size_t i = 0; i < shapes.size(); ++i) {
        Piece& piece = body.pieces[i];
        piece.shape = shapes[i];
        piece.body = &body;
        if (body.collider->IsTrigger()) continue;
        btDbvtVolume volume = ToVolume(BoundsOf(piece.shape));
        if (piece.leaf) {
            // Bullet leaves the tree alone while the new box still fits in the leaf's, and
            // otherwise enlarges the new one by the slack. A piece creeping 0.01 m a step then
            // stays inside for about seven steps.
            piece.tree->update(piece.leaf, volume, slack);
        } else {
            // The piece remembers its tree, so later updates and the removal go to the right one
            // even if isCharacter changes.
            piece.tree = (body.isCharacter ? characters : scenery).get();
            piece.leaf = piece.tree->insert(volume, &piece);
            ++insertionsSinceBalancing;
        }
    }
}

void CollisionWorld::ClearPieces(Body& body) {
    for (const Piece& piece : body.pieces) {
        // Pieces of triggers have no leaf.
        if (piece.leaf) piece.tree->remove(piece.leaf);
    }
    body.pieces.clear();
}

}  // namespace Engine
