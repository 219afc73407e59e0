#pragma once

#include <memory>

#include <DetourPathCorridor.h>

#include "engine/core/ObjectHeap.h"
#include "engine/navigation/NavSurface.h"

namespace Engine {

/// One agent's place on a navigation mesh, and its way across it.
class Route : public InObjectHeap {
public:
    Route();

    bool Enter(Vec3 position);
    void Leave();
    bool IsOnMesh() const { return !surface.expired(); }

    bool Plan(Vec3 from, Vec3 to);
    void Clear() { hasPath = false; }
    bool HasPath() const { return hasPath && IsOnMesh(); }

    /// Takes note of where the walker has got to; plans anew if that is far from the way.
    void Follow(Vec3 position);
    /// The point to head for, as of the last plan or `Follow`.
    Vec3 NextCorner() const { return nextCorner; }
    float RemainingDistance(Vec3 position) const;

private:
    void FindCorners(NavSurface& mesh, Vec3 position);

    std::weak_ptr<NavSurface> surface;
    dtPathCorridor corridor;
    bool hasPath = false;
    /// As it was asked for, which may be off the mesh.
    Vec3 destination{0};
    Vec3 nextCorner{0};
    float lengthAfterCorner = 0;
};

}  // namespace Engine
