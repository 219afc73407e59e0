#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

struct Model;

/// The triangles of a model. For scenery that stays where it is: a move rebuilds every one of them.
class MeshCollider : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);
    void AppendShapes(const Mat4& world, std::vector<Convex>& shapes) const override;

    std::shared_ptr<const Model> model;
};

}  // namespace Engine
