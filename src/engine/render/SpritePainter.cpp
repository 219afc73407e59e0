/*
 * Fills one shared batch of sprites and sends it to the graphics card, once for what belongs in
 * the world and once for what shows in front. Both passes begin the batch anew, which also sets
 * the viewpoint that the halos and the sorting read. Gizmos bypass the batch and go out as lines
 * through the same shader and buffer.
 */
#include "engine/render/SpritePainter.h"

#include "engine/render/Gizmos.h"
#include "engine/render/Light.h"
#include "engine/scene/World.h"

namespace Engine {

void SpritePainter::DrawInWorld(const Viewpoint& view) {
    batch.Begin(view);
    AddHalos();
    AddSources(false);
    DrawBatch();
}

void SpritePainter::DrawInFront(const Viewpoint& view) {
    batch.Begin(view);
    AddSources(true);
    DrawBatch();
}

void SpritePainter::DrawGizmos() {
    AppLocal<World>().DrawGizmos();
    std::vector<SpriteVertex> ends;
    for (const Gizmos::Segment& segment : Gizmos::TakeSegments()) {
        for (const Vec3& end : {segment.from, segment.to}) {
            ends.push_back({end, SpriteBatch::Paint(segment.color), Vec2(0), float(SpriteShape::Square)});
        }
    }
    shader.Use();
    buffer.Upload(ends);
    buffer.DrawLines(0, ends.size());
}

void SpritePainter::AddHalos() {
    const Viewpoint& view = batch.View();
    for (const Light* light : Light::All()) {
        if (light->halo <= 0) continue;
        // Brought forward, so that the wall behind a lamp does not cut its halo off, and faded before it fills the
        // view.
        const Vec3 toEye = view.position - light->Owner().DrawPosition();
        // A halo of 2 seen from 4.5 away has the ratio 2.25, half way from 1.5 to 3, so at
        // intensity 1 the strength is 0.275.
        const float strength = 0.55f * Clamp01(light->intensity) * InverseLerp(1.5f, 3, Length(toEye) / light->halo);
        if (strength == 0) continue;
        // `view.position - toEye` is the light's own position again; the rest moves it 0.7 of the
        // halo's size towards the eye.
        batch.Add(view.position - toEye + Normalized(toEye) * (light->halo * 0.7f),
                  view.rotation * Axis::right * light->halo, view.rotation * Axis::up * light->halo,
                  SpriteBatch::Paint(light->color.WithAlpha(strength), 1), SpriteShape::Glow);
    }
}

void SpritePainter::AddSources(bool inFront) {
    sources.clear();
    for (const SpriteSource* source : SpriteSource::All()) {
        if (source->IsInFront() == inFront && source->HasSprites()) sources.push_back(source);
    }
    // Farthest first, by the owner's position, so a source's sprites stay together and are not
    // sorted among themselves. Sources at equal distances keep their listed order, so they do not
    // swap from frame to frame.
    std::ranges::stable_sort(sources, std::greater(), [&](const SpriteSource* source) {
        return LengthSquared(source->Owner().Position() - batch.View().position);
    });
    for (const SpriteSource* source : sources) source->AddSprites(batch);
}

void SpritePainter::DrawBatch() {
    if (batch.Vertices().empty()) return;
    shader.Use();
    buffer.Upload(batch.Vertices());
    buffer.DrawTriangles(0, batch.Vertices().size());
}

}  // namespace Engine
