#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gl/GlName.h"

namespace Engine {

/// Vertices made of floats, with or without indices, ready to be drawn with the shader in use.
class VertexBuffer {
public:
    /// The number of floats in each attribute, in the order of their locations: {3, 4} for a position and a colour.
    explicit VertexBuffer(std::vector<int> layout) : layout(std::move(layout)) {}

    bool IsUploaded() const { return array.IsMade(); }

    /// Replaces the contents; cheap enough for every frame.
    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, std::span<const uint32_t> indices = {}) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices);
    }

    /// `first` and `count` are in indices when there are any, else in vertices.
    void DrawTriangles(size_t first, size_t count);
    void DrawLines(size_t first, size_t count);
    /// One triangle with no vertex data, for a shader that includes "screen.glsl".
    static void DrawOverScreen();
    /// Triangles with no vertex data, for a shader that makes its corners from `gl_VertexID`.
    static void DrawMadeInShader(size_t count);

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices);
    void Draw(unsigned mode, size_t first, size_t count);

    std::vector<int> layout;
    bool indexed = false;
    GlName array{GlName::Kind::VertexArray};
    GlName vertexData{GlName::Kind::Buffer};
    GlName indexData{GlName::Kind::Buffer};
};

}  // namespace Engine
