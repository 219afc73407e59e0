#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/FrameUniforms.h"
#include "engine/render/gl/Framebuffer.h"

namespace Engine {

/// The sun's shadows of what stands still, drawn into a map larger than the frame's, round the camera, and copied from
/// it into the frame's while that lies within it: then only what moves is drawn again in each frame. A piece stands
/// still once its place has not changed for a few frames; a skinned model never does.
class StillShadows {
public:
    using DrawCaster = std::function<void(const DrawItem& caster, const Mat4& sunViewProjection)>;

    /// Brings the map up to date with the frame's shadow casters, drawing it again with `draw` when a piece in it has
    /// moved or gone, another has come to rest in it, or the frame's map has left it. `mapSize` is its side in
    /// texels, 0 for none. Returns whether there is a map to copy.
    bool Update(const SunWindow& sun, int mapSize, std::span<const DrawItem* const> casters, const DrawCaster& draw);
    /// Whether the caster's shadow is in the map: true only of what `Update` was last given.
    bool Holds(const DrawItem& caster) const;
    /// Fills the whole of the frame's map, which must be of the size that `Update` was given.
    void CopyTo(Framebuffer& shadowMap);

private:
    struct Piece {
        /// Compared, never reached, in later frames.
        std::pair<uintptr_t, uintptr_t> key;
        Mat4 toWorld;
        /// Only good during `Update`.
        const DrawItem* caster;
        /// Frames since its place last changed.
        int stillFor;
        bool isHeld;
    };

    bool Covers(const SunWindow& sun, int mapSize) const;
    void Redraw(const SunWindow& sun, int mapSize, const DrawCaster& draw);
    int TileSize() const;
    /// In texels of the whole map.
    glm::ivec2 TileOrigin(int tile) const;

    /// Row by row, from the corner of the least x and y in the sun's space.
    std::vector<Framebuffer> tiles;
    /// By renderer and piece.
    std::vector<Piece> pieces, previous;
    /// As it was when the map was drawn.
    SunWindow drawnFor;
    Vec2 centre{0};
    int size = 0;
    /// Of the frame's map in this one, in texels.
    glm::ivec2 corner{0};
    int frameSize = 0;
};

}  // namespace Engine
