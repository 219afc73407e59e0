#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ObjectHeap.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Templates.h"

struct btDbvt;
struct btDbvtNode;

namespace Engine {

/// One convex piece of a collider.
struct Piece {
    Convex shape;
    Body* body = nullptr;
    btDbvt* tree = nullptr;
    btDbvtNode* leaf = nullptr;
};

/// The collision world's record of an enabled collider.
struct Body : InObjectHeap {
    Collider* collider = nullptr;
    /// Counts up with each enabling. Results are ordered by it, so they owe nothing to addresses or to the tree.
    uint64_t serial = 0;
    /// A motor walks it.
    bool isCharacter = false;
    /// Of the object, when the pieces were made.
    uint32_t transformVersion = 0;
    ObjectHeap::Vector<Piece> pieces;

    /// Triggers only: where the next sweep starts, and the colliders that it is in.
    std::optional<Placement> sweepStart;
    std::vector<Ref<Collider>> contacts;
};

/// Knows where every enabled collider is. Solid pieces sit in two of Bullet's bounding-volume trees, so that the
/// characters' coming and going leaves the scenery's alone. Triggers are few and short-lived, so they are only listed.
class CollisionWorld {
public:
    CollisionWorld();
    ~CollisionWorld();
    static CollisionWorld& Get();
    static Body& BodyOf(Collider& collider) { return *collider.body; }

    void Add(Body& body);
    void Remove(Body& body);
    /// Rebuilds the body's pieces before the next query.
    void Invalidate(Body& body);
    /// Brings the body to where its object is, if that has moved.
    void Follow(Body& body);
    void FollowSolids();
    const std::vector<Body*>& Triggers() const { return triggers; }

    /// The pieces that may reach into `region`, in order, a collider's together. Valid until the next call.
    std::span<const Piece* const> Gather(const Bounds& region, LayerMask layers, TriggerQuery query) {
        return Gather(region, region, layers, query);
    }
    /// The same, with a region of their own for the characters.
    std::span<const Piece* const> Gather(const Bounds& region, const Bounds& characterRegion, LayerMask layers,
                                         TriggerQuery query);

    /// The collider's shapes on an object with that matrix. Valid until the next call.
    std::span<const Convex> ShapesOf(const Collider& collider, const Mat4& world);
    /// A row of the layer matrix.
    LayerMask LayersTouching(Layer layer) const { return layerMatrix[layer.index]; }

private:
    void PlaceInvalid();
    void Place(Body& body);
    void ClearPieces(Body& body);

    std::unique_ptr<btDbvt> scenery, characters;
    int insertionsSinceBalancing = 0;
    uint64_t nextSerial = 0;
    std::vector<Body*> solids, triggers, invalid;
    std::array<LayerMask, Layer::count> layerMatrix;
    std::vector<Convex> shapes, askedShapes;
    std::vector<const Piece*> gathered;
};

/// The box that holds `bounds` all along `motion`.
Bounds Swept(const Bounds& bounds, Vec3 motion);

}  // namespace Engine
