#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/gl/VertexBuffer.h"

namespace Engine {

struct Model;

/// A model on the graphics card: all its meshes in one buffer, whatever their materials. A rigid model's triangles
/// are grouped by where they lie, so that a whole map can be one model and still be culled piece by piece.
class ModelBuffers {
public:
    /// A run of indices.
    struct Piece {
        size_t first = 0, count = 0;
        Bounds bounds;
        bool isSheer = false;
    };

    explicit ModelBuffers(const Model& model);

    const std::vector<Piece>& Pieces() const { return pieces; }
    void Draw(const Piece& piece) { buffer.DrawTriangles(piece.first, piece.count); }

private:
    VertexBuffer buffer;
    std::vector<Piece> pieces;
};

}  // namespace Engine
