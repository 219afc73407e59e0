#include "engine/render/ModelBuffers.h"

#include <map>
#include <tuple>

#include "engine/assets/Model.h"

namespace Engine {
namespace {

/// As "shaders/mesh.glsl" reads it.
struct Vertex {
    Vec3 position, normal;
    Vec4 color;
    Vec3 emission, hullNormal;
    Vec4 joints, weights;
};

using Cell = std::pair<int, int>;

Cell CellOf(Vec3 point) {
    constexpr float cellSize = 14;
    // All that lies further out shares the border's cells, which bounds the number of draws.
    constexpr float reach = 3;
    const Vec3 cell = glm::clamp(glm::round(point / cellSize), -reach, reach);
    return {int(cell.x), int(cell.z)};
}

/// Faces with flat shading share no vertices, and would come apart if each were pushed along its own normal.
void WeldHullNormals(std::vector<Vertex>& vertices) {
    std::map<std::tuple<float, float, float>, Vec3> sums;
    const auto sumAt = [&](Vec3 position) -> Vec3& {
        const Vec3 millimetres = glm::round(position * 1000.0f);
        return sums.try_emplace({millimetres.x, millimetres.y, millimetres.z}, 0).first->second;
    };
    for (const Vertex& vertex : vertices) sumAt(vertex.position) += vertex.normal;
    for (Vertex& vertex : vertices) vertex.hullNormal = sumAt(vertex.position) + vertex.normal * 0.01f;
}

}  // namespace

ModelBuffers::ModelBuffers(const Model& model) : buffer({3, 3, 4, 3, 3, 4, 4}) {
    std::vector<Vertex> vertices;
    std::map<std::pair<Cell, bool>, std::vector<uint32_t>> groups;
    for (const ModelMesh& mesh : model.meshes) {
        const auto base = uint32_t(vertices.size());
        // What glows takes that much less light, so that a fully emissive face shows its colour exactly.
        const Vec4 reflected(glm::max(1.0f - mesh.emissive, 0.0f), 1);
        for (const ModelVertex& vertex : mesh.vertices) {
            const Vec4 color = vertex.color * mesh.color;
            const Vec4 joints(vertex.joints[0], vertex.joints[1], vertex.joints[2], vertex.joints[3]);
            vertices.push_back({vertex.position, vertex.normal, color * reflected, Vec3(color) * mesh.emissive,
                                vertex.normal, joints, vertex.weights});
        }
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const Cell cell = model.IsSkinned() ? Cell() : CellOf(mesh.vertices[mesh.indices[i]].position);
            auto& group = groups[{cell, mesh.isSheer}];
            for (size_t corner = 0; corner < 3; ++corner) group.push_back(base + mesh.indices[i + corner]);
        }
    }
    if (model.IsSkinned()) WeldHullNormals(vertices);

    std::vector<uint32_t> indices;
    for (const auto& [key, own] : groups) {
        Piece piece{indices.size(), own.size(), Bounds::FromCenter(vertices[own.front()].position, Vec3(0)),
                    key.second};
        for (const uint32_t index : own) piece.bounds.Include(vertices[index].position);
        pieces.push_back(piece);
        indices.insert(indices.end(), own.begin(), own.end());
    }
    buffer.Upload(vertices, indices);
}

}  // namespace Engine
