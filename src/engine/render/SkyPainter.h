#pragma once

#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/render/gl/Shader.h"

namespace Engine {

struct Sky;

class SkyPainter {
public:
    SkyPainter();

    /// Fills whatever is still at the far plane.
    void Draw(const Sky& sky, const Viewpoint& view, float aspect);

private:
    Shader shader{"shaders/sky.glsl"};
    Texture cloudNoise;
};

}  // namespace Engine
