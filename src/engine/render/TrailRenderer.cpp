/*
 * Samples its object's drawn position after each frame and turns the samples into a camera-facing
 * ribbon of quads. `OnAfterFrame` drops expired points from the front and appends new ones at the
 * back, so `points` runs from oldest to newest. `AddSprites` walks neighbouring pairs and asks
 * `CrossSection` for the edges along a spline between them.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/data/Type.h"

namespace Engine {

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Field("emitting", &TrailRenderer::emitting)
        .Field("seconds", &TrailRenderer::seconds)
        .Field("width", &TrailRenderer::width)
        .Field("color", &TrailRenderer::color)
        .Field("endColor", &TrailRenderer::endColor)
        .Field("additive", &TrailRenderer::additive);
}

void TrailRenderer::SetEmitting(bool value) {
    emitting = value;
    // The next point laid then starts a run of its own, with no ribbon across the gap.
    if (!emitting) joinsNext = false;
}

void TrailRenderer::OnAfterFrame() {
    const double now = Time::Now();
    // The newest of the expired points stays, so that the tail shrinks smoothly instead of in steps.
    while (!points.empty() && now - points[points.size() > 1 ? 1 : 0].time > seconds) points.erase(points.begin());
    // Expiry comes first, so a trail that has stopped emitting still fades; with time standing
    // still, no points pile up on one spot.
    if (!emitting || Time::Delta() == 0) return;
    if (const Ref<Animator> animator = Owner().GetComponentInParents<Animator>()) animator->PoseForDrawing();
    points.push_back({Owner().DrawPosition(), now, joinsNext});
    joinsNext = true;
}

void TrailRenderer::OnDisable() {
    SpriteSource::OnDisable();
    Clear();
}

void TrailRenderer::AddSprites(SpriteBatch& batch) const {
    // A fast swing covers a wide arc in a few frames, so each frame's piece is bent along a spline.
    constexpr int pieces = 4;
    for (size_t i = 1; i < points.size(); ++i) {
        if (!points[i].isJoined) continue;
        auto from = CrossSection(i, 0, batch.View().position);
        for (int piece = 1; piece <= pieces; ++piece) {
            const auto to = CrossSection(i, float(piece) / pieces, batch.View().position);
            // The corners go round the quad, down one cross section and back up the other, so that
            // its sides don't cross.
            batch.Add({from[0], from[1], to[1], to[0]});
            from = to;
        }
    }
}

std::array<SpriteVertex, 2> TrailRenderer::CrossSection(size_t index, float t, Vec3 eye) const {
    const Point& from = points[index - 1];
    const Point& to = points[index];
    // Across a break, or at either end of the trail, the segment's own end stands in for the
    // missing neighbour. The oldest point may still be marked as joined to one that is gone, hence
    // the test of `index`.
    const Vec3 before = index > 1 && from.isJoined ? points[index - 2].position : from.position;
    const Vec3 after =
        index + 1 < points.size() && points[index + 1].isJoined ? points[index + 1].position : to.position;

    const Vec3 leaving = (to.position - before) / 2.0f;
    const Vec3 arriving = (after - from.position) / 2.0f;
    const Vec3 chord = to.position - from.position;
    // Coefficients of a cubic that leaves with slope `leaving` and arrives with slope `arriving`:
    // at t = 1 the terms add up to exactly `chord`, so pieces meet without gaps.
    const Vec3 square = 3.0f * chord - 2.0f * leaving - arriving;
    const Vec3 cube = leaving + arriving - 2.0f * chord;
    const Vec3 position = from.position + (leaving + (square + cube * t) * t) * t;
    const Vec3 tangent = leaving + (2.0f * square + 3.0f * cube * t) * t;

    const float age = InverseLerp(0, seconds, float(Time::Now() - std::lerp(from.time, to.time, t)));
    // Square to both the path and the line of sight. With `seconds` and `width` at 0.2, a spot 0.1
    // seconds old has age 0.5 and reaches 0.05 to each side.
    const Vec3 side = Normalized(Cross(tangent, position - eye)) * (width / 2 * (1 - age));
    const Vec4 paint = SpriteBatch::Paint(Lerp(color, endColor, age), additive);
    constexpr auto shape = float(SpriteShape::Band);
    return {{{position - side, paint, {0, -1}, shape}, {position + side, paint, {0, 1}, shape}}};
}

}  // namespace Engine
