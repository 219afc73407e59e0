#pragma once

#include <memory>
#include <vector>

#include "engine/ui/UiGeometry.h"

namespace Engine {

class Texture;

/// One frame of the canvas as triangles in screen pixels, back to front.
struct UiMesh {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        /// Multiplied by its alpha.
        Vec4 color;
    };

    /// What a run of triangles needs from the graphics card.
    struct State {
        enum class Source { Nothing, Glyphs, Picture };

        bool operator==(const State&) const = default;

        Source source = Source::Glyphs;
        std::shared_ptr<Texture> texture;
        float textureSaturation = 1;
        UiBox clip;
    };

    struct Batch {
        State state;
        size_t first = 0;
        size_t count = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

}  // namespace Engine
