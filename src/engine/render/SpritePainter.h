#pragma once

#include "engine/render/SpriteBatch.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/VertexBuffer.h"

namespace Engine {

/// Draws all that is flat and unlit, in one call for each of these.
class SpritePainter {
public:
    /// Particles, trails and the lights' halos.
    void DrawInWorld(const Viewpoint& view);
    /// What shows through everything: floating bars.
    void DrawInFront(const Viewpoint& view);
    void DrawGizmos();

private:
    void AddHalos();
    void AddSources(bool inFront);
    void DrawBatch();

    Shader shader{"shaders/sprite.glsl"};
    VertexBuffer buffer{{3, 4, 3}};
    SpriteBatch batch;
    std::vector<const SpriteSource*> sources;
};

}  // namespace Engine
