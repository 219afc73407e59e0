#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/physics/Physics.h"

namespace Engine {

/// The nearest hit on each collider, nearest first; equals stay in the order in which they came.
class HitList {
public:
    void Add(const RayHit& hit) {
        if (const auto known = std::ranges::find(hits, hit.collider, &RayHit::collider); known != hits.end()) {
            if (known->distance <= hit.distance) return;
            hits.erase(known);
        }
        hits.insert(std::ranges::upper_bound(hits, hit.distance, {}, &RayHit::distance), hit);
    }
    bool Contains(const Ref<Collider>& collider) const {
        return std::ranges::find(hits, collider, &RayHit::collider) != hits.end();
    }
    void Clear() { hits.clear(); }
    void Reserve(size_t count) { hits.reserve(count); }
    std::span<const RayHit> Hits() const { return hits; }

private:
    std::vector<RayHit> hits;
};

}  // namespace Engine
