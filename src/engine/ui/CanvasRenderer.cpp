/*
 * Turns a layout into one mesh of batches and draws them in order. Painting comes first and fills
 * both the mesh and the glyph atlas; the atlas rows that changed and the vertices are uploaded
 * next, and only then are the batches drawn. Mesh, atlas and texture persist between frames, but
 * the mesh is rebuilt on every call. The selection's ring is painted last, so it lies on top.
 */
#include "engine/ui/CanvasRenderer.h"

#include <GLES3/gl3.h>

#include "engine/data/Type.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPainter.h"

namespace Engine {
namespace {

void Aim(UiPainter& painter, const UiNode& node) {
    painter.canvasScale = node.canvasScale;
    painter.transform = node.transform;
    painter.clip = node.clip;
    painter.material = node.material;
}

/// The ring takes the shape of the control's own image.
void PaintSelection(UiPainter& painter, const UiNode& node) {
    Sprite ring = *Assets::Load<Sprite>("selection");
    const float margin = 2 * ring.border;
    // Only an image without a texture lends its shape. Its radius grows by the margin so that the
    // ring's corners run parallel to it: with a border of 3, the margin is 6 and the ring is 12
    // larger along each axis.
    if (const auto image = node.object->GetComponent<UiImage>(); image && image->sprite && !image->sprite->texture) {
        ring.radius = image->sprite->radius + margin;
        ring.skew = image->sprite->skew;
    }
    Aim(painter, node);
    painter.Draw(ring, node.size + 2 * margin);
}

}  // namespace

void CanvasRenderer::Draw(const UiLayout& layout, Ref<SceneObject> marked) {
    Paint(layout, marked);
    // A full atlas hands out empty glyphs, and clearing it invalidates the places already in the
    // mesh, so everything is painted again. One retry only, so text that can never fit causes no
    // endless loop.
    if (atlas.IsFull()) {
        atlas.Clear();
        Paint(layout, marked);
    }
    if (mesh.vertices.empty()) return;

    UploadGlyphs();
    vertices.Upload(mesh.vertices);
    glEnable(GL_SCISSOR_TEST);
    // Null for the first batch, which therefore sets all its state, whatever was drawn before the
    // canvases.
    const UiMesh::State* last = nullptr;
    for (const UiMesh::Batch& batch : mesh.batches) {
        if (batch.count == 0) continue;
        Use(batch.state, last);
        last = &batch.state;
        vertices.DrawTriangles(batch.first, batch.count);
    }
    glDisable(GL_SCISSOR_TEST);
}

void CanvasRenderer::Paint(const UiLayout& layout, Ref<SceneObject> marked) {
    mesh.vertices.clear();
    mesh.batches.clear();
    UiPainter painter(mesh, atlas);
    for (const UiNode& node : layout.Nodes()) {
        if (node.material.tint.a <= 0 || node.clip.IsEmpty() || node.transform.PixelsPerUnit() == 0) continue;
        for (const Ref<UiGraphic>& graphic : node.object->GetComponents<UiGraphic>()) {
            // Repeated for each graphic, so that nothing one of them changes in the painter
            // reaches the next.
            Aim(painter, node);
            if (graphic->IsEnabled()) graphic->Draw(painter, node.size);
        }
    }
    if (const UiNode* node = marked ? layout.Find(*marked) : nullptr) PaintSelection(painter, *node);
}

void CanvasRenderer::UploadGlyphs() {
    constexpr int side = GlyphAtlas::side;
    const bool isNew = !atlasTexture.IsMade();
    // Taken for a new texture too: the full upload covers these rows, and the next call need not
    // send them again.
    const auto [firstRow, rows] = atlas.TakeChangedRows();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlasTexture.Get());
    if (isNew) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, side, side, 0, GL_RED, GL_UNSIGNED_BYTE, atlas.Pixels().data());
        // The default filter expects mipmaps, and without them the texture would count as
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    } else if (rows > 0) {
        const uint8_t* changed = &atlas.Pixels()[static_cast<size_t>(firstRow) * side];
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, side, rows, GL_RED, GL_UNSIGNED_BYTE, changed);
    }
}

void CanvasRenderer::Use(const UiMesh::State& state, const UiMesh::State* last) {
    using enum UiMesh::State::Source;
    // A software renderer pays for every change of state, so only what differs from the last batch is set.
    const bool sameSource = last && last->source == state.source;
    if (!sameSource || last->textureSaturation != state.textureSaturation) {
        Shader& shader = state.source == Picture ? pictureShader : state.source == Glyphs ? glyphShader : plainShader;
        shader.Use();
        shader.Set("screenSize", Vec2(Screen::Size()));
        shader.Set("saturation", state.textureSaturation);
    }
    if (state.source == Picture && (!sameSource || last->texture != state.texture)) state.texture->Bind();
    // A picture may have been bound in its place since the last glyphs.
    if (state.source == Glyphs && !sameSource) glBindTexture(GL_TEXTURE_2D, atlasTexture.Get());
    if (last && last->clip == state.clip) return;

    const glm::ivec2 min = glm::round(state.clip.min);
    const glm::ivec2 max = glm::round(state.clip.max);
    // GL counts rows from the bottom, while the clip has y down: on a screen 720 high, a clip from
    // 100 to 300 starts at 420 and is 200 high.
    glScissor(min.x, Screen::Size().y - max.y, max.x - min.x, max.y - min.y);
}

}  // namespace Engine
