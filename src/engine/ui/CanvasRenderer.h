#pragma once

#include "engine/render/gl/GlName.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/VertexBuffer.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiMesh.h"

namespace Engine {

/// Draws the canvases over whatever the bound target holds.
class CanvasRenderer {
public:
    /// `marked` gets the selection's ring.
    void Draw(const UiLayout& layout, Ref<SceneObject> marked);

private:
    void Paint(const UiLayout& layout, Ref<SceneObject> marked);
    void UploadGlyphs();
    /// Sets what `state` needs and `last`, the state of the batch drawn before it in this frame, lacks.
    void Use(const UiMesh::State& state, const UiMesh::State* last);

    UiMesh mesh;
    GlyphAtlas atlas;
    GlName atlasTexture{GlName::Kind::Texture};
    VertexBuffer vertices{{2, 2, 4}};
    Shader plainShader{"shaders/canvas.glsl"};
    Shader glyphShader{"shaders/canvas.glsl", "#define GLYPHS\n"};
    Shader pictureShader{"shaders/canvas.glsl", "#define PICTURE\n"};
};

}  // namespace Engine
