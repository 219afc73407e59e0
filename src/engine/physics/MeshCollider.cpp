/*
 * Turns the triangles of a model into world-space shapes for the collision world; without a model
 * there are none.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/assets/Model.h"
#include "engine/data/Type.h"

namespace Engine {

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Base<Collider>().Field("model", &MeshCollider::model);
}

void MeshCollider::AppendShapes(const Mat4& world, std::vector<Convex>& shapes) const {
    if (!model) return;
    for (const ModelMesh& mesh : model->meshes) {
        const auto corner = [&](size_t i) { return Vec3(world * Vec4(mesh.vertices[mesh.indices[i]].position, 1)); };
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const TriangleShape triangle{corner(i), corner(i + 1), corner(i + 2)};
            // A triangle without area has no face normal, and the capsule test would divide by
            // zero on it, so it is left out.
            const bool hasArea = Normalized(Cross(triangle.b - triangle.a, triangle.c - triangle.a)) != Vec3(0);
            if (hasArea) shapes.emplace_back(triangle);
        }
    }
}

}  // namespace Engine
