#pragma once

#include <vector>

#include "engine/render/SpriteBatch.h"

namespace Engine {

/// A ribbon along the way that its object came, which thins and fades towards its tail.
class TrailRenderer : public SpriteSource {
public:
    static void Describe(Type<TrailRenderer>& type);

    /// What was laid before fades as usual, and is not joined to what comes after.
    void SetEmitting(bool value);
    void Clear() { points.clear(); }

    bool HasSprites() const override { return points.size() > 1; }
    void AddSprites(SpriteBatch& batch) const override;

    /// Scaled seconds for which a piece lasts.
    float seconds = 0.2f;
    /// Metres, at the head.
    float width = 0.2f;
    Color color;
    Color endColor{1, 1, 1, 0};
    /// 0 covers what is behind; 1 adds to it.
    float additive = 0.5f;

protected:
    void OnDisable() override;

private:
    struct Point {
        Vec3 position;
        double time;
        bool isJoined;
    };

    void OnAfterFrame() override;
    /// The two edges of the ribbon, `t` of the way from point `index - 1` to point `index`.
    std::array<SpriteVertex, 2> CrossSection(size_t index, float t, Vec3 eye) const;

    bool emitting = true;
    bool joinsNext = false;
    /// With room for a few tenths of a second at a high frame rate, made with the renderer rather than in a fight.
    std::vector<Point> points = [] {
        std::vector<Point> room;
        room.reserve(64);
        return room;
    }();
};

}  // namespace Engine
