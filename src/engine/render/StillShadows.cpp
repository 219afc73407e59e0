/*
 * Keeps a depth map of the casters that have stopped moving, wider than one frame's window, so
 * that their shadows need not be drawn every frame. `Update` comes first in a frame: it matches
 * the casters with those of the frame before, redraws the map if it no longer holds true, and
 * finds where the frame's window lies in it. `Holds` and `CopyTo` then answer from that state, the
 * one telling which casters are in the map, the other copying the window out.
 */
#include "engine/render/StillShadows.h"

#include <algorithm>
#include <cstdint>

#include <GLES3/gl3.h>

#include "engine/assets/Model.h"
#include "engine/render/View.h"

namespace Engine {
namespace {

/// Frames for which a piece must keep its place before its shadow goes into the map, so that one that moves now and
/// then does not have the map drawn again each time that it stops.
constexpr int framesToRest = 4;

/// The largest side of a texture that every device takes. A larger map is made of tiles of this side.
constexpr int largestTile = 2048;

auto KeyOf(const ModelRenderer* renderer, const ModelBuffers::Piece* piece) {
    return std::pair(reinterpret_cast<uintptr_t>(renderer), reinterpret_cast<uintptr_t>(piece));
}

}  // namespace

bool StillShadows::Update(const SunWindow& sun, int mapSize, std::span<const DrawItem* const> casters,
                          const DrawCaster& draw) {
    // Last frame's list is read only for its keys, places, counts and held flags; its `caster`
    // pointers belong to that frame and must not be followed.
    std::swap(pieces, previous);
    pieces.clear();
    if (mapSize == 0) {
        size = 0;
        tiles.clear();
        return false;
    }
    for (const DrawItem* caster : casters) {
        if (!caster->model->IsSkinned())
            pieces.push_back({KeyOf(caster->renderer, caster->piece), caster->toWorld, caster, 0, false});
    }
    std::ranges::sort(pieces, {}, &Piece::key);

    // What was in the map must still be there, in the same place.
    bool isStale = !Covers(sun, mapSize);
    // Both lists are sorted by key, so one walk pairs them. A held piece that is skipped over or
    // left at the end is gone, and its shadow must leave the map.
    auto before = previous.begin();
    for (Piece& piece : pieces) {
        for (; before != previous.end() && before->key < piece.key; ++before) isStale |= before->isHeld;
        if (before == previous.end() || before->key != piece.key) continue;
        const bool unmoved = before->toWorld == piece.toWorld;
        // A new piece starts at 0, so it counts as resting in the fifth frame at one place.
        piece.stillFor = unmoved ? before->stillFor + 1 : 0;
        piece.isHeld = unmoved && before->isHeld;
        isStale |= before->isHeld && !unmoved;
        ++before;
    }
    for (; before != previous.end(); ++before) isStale |= before->isHeld;
    if (!isStale) {
        const Frustum covered(drawnFor.ViewProjection(centre, size));
        for (const Piece& piece : pieces) {
            // A rested piece outside the map's reach must not count, or it would force a redraw in
            // every frame without ever being held.
            isStale |= !piece.isHeld && piece.stillFor >= framesToRest && covered.Sees(piece.caster->bounds);
        }
    }
    if (isStale) Redraw(sun, mapSize, draw);
    frameSize = sun.size;
    // The window's low corner in the map's texels, found after `Redraw` because that moves
    // `centre`. With a map of 4096, a window of 2048 and a middle 100 texels from the centre, it
    // is 100 + 1024 = 1124.
    corner = glm::ivec2(glm::round((Vec2(sun.middle) - centre) / sun.texel)) + (size - sun.size) / 2;
    return true;
}

bool StillShadows::Holds(const DrawItem& caster) const {
    const auto key = KeyOf(caster.renderer, caster.piece);
    // The binary search relies on the sorting done in `Update`.
    const auto found = std::ranges::lower_bound(pieces, key, {}, &Piece::key);
    return found != pieces.end() && found->key == key && found->isHeld;
}

void StillShadows::CopyTo(Framebuffer& shadowMap) {
    for (int tile = 0; tile < int(tiles.size()); ++tile) {
        const glm::ivec2 origin = TileOrigin(tile);
        // The part of the window that falls in this tile. For a corner of 1124 and a window of
        // 2048, the tile at 2048 gives 2048 to 3172: read from its 0, written at 924.
        const glm::ivec2 low = glm::max(corner, origin);
        const glm::ivec2 high = glm::min(corner + frameSize, origin + TileSize());
        if (glm::all(glm::lessThan(low, high)))
            tiles[tile].CopyDepthTo(shadowMap, low - origin, low - corner, high - low);
    }
}

int StillShadows::TileSize() const {
    return std::min(size, largestTile);
}

glm::ivec2 StillShadows::TileOrigin(int tile) const {
    // The division drops any remainder, so a map larger than one tile must be a multiple of the
    // tile's side.
    const int along = size / TileSize();
    return glm::ivec2(tile % along, tile / along) * TileSize();
}

bool StillShadows::Covers(const SunWindow& sun, int mapSize) const {
    if (mapSize != size || sun.size != drawnFor.size || sun.texel != drawnFor.texel ||
        sun.middle.z != drawnFor.middle.z || sun.toSunSpace != drawnFor.toSunSpace) {
        return false;
    }
    const glm::ivec2 offset = glm::abs(glm::ivec2(glm::round((Vec2(sun.middle) - centre) / sun.texel)));
    // The window may slide until it meets the map's edge: with 2048 in 4096, an offset of 1024
    // still fits and 1025 does not.
    return glm::all(glm::lessThanEqual(offset * 2 + sun.size, glm::ivec2(size)));
}

void StillShadows::Redraw(const SunWindow& sun, int mapSize, const DrawCaster& draw) {
    drawnFor = sun;
    size = mapSize;
    centre = sun.eye;
    const Frustum covered(sun.ViewProjection(centre, size));
    for (Piece& piece : pieces) piece.isHeld = piece.stillFor >= framesToRest && covered.Sees(piece.caster->bounds);

    const int along = size / TileSize();
    while (int(tiles.size()) > along * along) tiles.pop_back();
    while (int(tiles.size()) < along * along) tiles.emplace_back(Framebuffer::Kind::Shadow);
    for (int tile = 0; tile < along * along; ++tile) {
        tiles[tile].Resize(PixelSize(TileSize()));
        tiles[tile].Bind();
        // Clearing obeys the depth mask, so with writing left off the old depths would stay.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        // From the map's middle to the tile's, in texels.
        const Vec2 offset = Vec2(TileOrigin(tile) * 2 + TileSize() - size) / 2.0f;
        const Mat4 viewProjection = sun.ViewProjection(centre + offset * sun.texel, TileSize());
        const Frustum seen(viewProjection);
        for (const Piece& piece : pieces) {
            if (piece.isHeld && seen.Sees(piece.caster->bounds)) draw(*piece.caster, viewProjection);
        }
    }
}

}  // namespace Engine
