/*
 * Emits particles and turns them into sprites. `Play` and enabling both lead to `Begin`, which
 * emits the burst and starts a task that emits the steady share frame by frame. A particle is
 * stored as it was at birth and never updated: `AddSprites` computes its place, size and colour
 * from its age. Dead particles therefore stay in the list until the next emission removes them,
 * and whatever reads the list must check their age.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/data/Type.h"
#include "engine/math/Random.h"

namespace Engine {
namespace {

// A type of its own gives particles their own generator under `AppLocal`.
struct ParticleChance : RandomGenerator {};

float Draw(Vec2 range) {
    return AppLocal<ParticleChance>().Range(range.x, range.y);
}

/// Evenly over the band of the sphere that lies `spread` degrees from the forward axis.
Vec3 DrawDirection(Vec2 spread) {
    // Equal steps of the cosine cover equal areas of a sphere, whereas equal steps of the angle
    // would crowd the poles. The ends are swapped because the cosine falls as the angle grows: a
    // spread of 0 to 180 draws from -1 to 1.
    const float along = Draw(glm::cos(glm::radians(Vec2(spread.y, spread.x))));
    const float around = Draw({0, 2 * pi});
    // Rounding may take `along` a little past 1, and the root of a negative number would be NaN.
    return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(1 - along * along, 0.0f)), along};
}

template <class Action>
void ForEachBelow(const SceneObject& top, const Action& action) {
    top.Visit(Inactive::Skip, [&](const SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) action(*system);
        }
    });
}

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("burst", &ParticleSystem::burst)
        .Field("rate", &ParticleSystem::rate)
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("area", &ParticleSystem::area)
        .Field("direction", &ParticleSystem::direction)
        .Field("spread", &ParticleSystem::spread)
        .Field("speed", &ParticleSystem::speed)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("attached", &ParticleSystem::attached)
        .Field("shape", &ParticleSystem::shape)
        .Field("facing", &ParticleSystem::facing)
        .Field("size", &ParticleSystem::size)
        .Field("stretch", &ParticleSystem::stretch)
        .Field("spin", &ParticleSystem::spin)
        .Field("color", &ParticleSystem::color)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("additive", &ParticleSystem::additive)
        .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
        .Field("alphaOverLife", &ParticleSystem::alphaOverLife);
}

void ParticleSystem::OnLoaded() {
    // Room for a burst and for the steady particles that live at once, so that a pooled effect plays without asking
    // for memory.
    const float longest = std::max(lifetime.x, lifetime.y);
    // With a burst of 10, a rate of 20 and lifetimes up to 0.5 s, this makes room for 10 + 10
    // particles.
    particles.reserve(size_t(std::max(burst, 0)) + size_t(std::ceil(std::max(rate, 0.f) * std::max(longest, 0.f))));
}

void ParticleSystem::OnEnable() {
    SpriteSource::OnEnable();
    if (playOnEnable) Begin(std::nullopt);
}

void ParticleSystem::OnDisable() {
    SpriteSource::OnDisable();
    emission.Cancel();
    particles.clear();
}

void ParticleSystem::Play(std::optional<Vec3> position) {
    ForEachBelow(Owner(), [&](ParticleSystem& system) { system.Begin(position); });
}

void ParticleSystem::Stop() {
    ForEachBelow(Owner(), [](ParticleSystem& system) { system.emission.Cancel(); });
}

int ParticleSystem::ParticleCount() const {
    // The list may still hold dead particles, so its size would be too high.
    return int(std::ranges::count_if(particles, [](const Particle& p) { return Time::Now() < p.birth + p.lifetime; }));
}

void ParticleSystem::Begin(std::optional<Vec3> position) {
    if (!IsActiveAndEnabled()) return;
    playPosition = position;
    Emit(burst);
    // Without this, playing again during an emission would leave two tasks emitting at once.
    emission.Cancel();
    if (rate > 0) emission = Start(EmitSteadily());
}

Task<> ParticleSystem::EmitSteadily() {
    float owed = 0;
    for (float left = duration; loop || left > 0; left -= Time::Delta()) {
        co_await NextFrame();
        // The last frame counts only for the time that was left, so the total follows from the
        // duration and not from the frame rate.
        owed += rate * (loop ? Time::Delta() : std::min(left, Time::Delta()));
        Emit(int(owed));
        // Keeps the fraction for the next frame. At 90 a second and 60 frames a second, 1.5 are
        // owed: one is emitted and 0.5 kept, then two are emitted.
        owed -= std::floor(owed);
    }
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    const double now = Time::Now();
    std::erase_if(particles, [now](const Particle& particle) { return now >= particle.birth + particle.lifetime; });

    // When attached, the origin is stored relative to the object, and `AddSprites` adds the
    // object's place again. Such particles follow its movement but not its later turns.
    const Vec3 source = playPosition.value_or(Owner().Position()) - (attached ? Owner().Position() : Vec3(0));
    const Quat rotation = Owner().Rotation();
    // `DrawDirection` spreads round the forward axis, so that axis is first turned onto
    // `direction` and then along with the object.
    const Quat aim = rotation * FromToRotation(Axis::forward, direction);
    for (int i = 0; i < count; ++i) {
        const Vec3 offset{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})};
        const Vec3 heading = aim * DrawDirection(spread);
        particles.push_back({now, source + rotation * (offset * area), heading * Draw(speed), Draw(lifetime),
                             Draw(size), Draw({0, 360}), Draw({-spin, spin})});
    }
}

void ParticleSystem::AddSprites(SpriteBatch& batch) const {
    const Viewpoint& view = batch.View();
    const Vec3 anchor = attached ? Owner().DrawPosition() : Vec3(0);
    const Quat plane = facing == ParticleFacing::Ground ? AngleAxis(90, Axis::right) : view.rotation;
    for (const Particle& particle : particles) {
        const auto age = float(Time::Now() - particle.birth);
        if (age >= particle.lifetime) continue;

        const float slowing = std::exp(-drag * age);
        const Vec3 fall = -Axis::up * (gravity * age);
        // This is the sum of a velocity that decays with drag: at speed 10, drag 2 and age 0.5 s
        // it gives 10 * 0.632 / 2, about 3.2 m instead of 5. Without drag the formula would divide
        // by zero, so plain age stands in. Drag does not slow the fall.
        const Vec3 position =
            anchor + particle.origin + particle.velocity * (drag > 0 ? (1 - slowing) / drag : age) + fall * (age / 2);
        const float life = age / particle.lifetime;
        const float radius = particle.size * sizeOverLife.Evaluate(life) / 2;
        Color shown = Lerp(color, endColor.value_or(color), life);
        shown.a *= alphaOverLife.Evaluate(life);

        const Quat turn = plane * AngleAxis(particle.angle + particle.spin * age, Axis::forward);
        Vec3 right = turn * Axis::right * radius;
        Vec3 up = turn * Axis::up * radius;
        if (facing == ParticleFacing::Motion) {
            // The streak's half length is the radius plus half the way flown in `stretch` seconds:
            // radius 0.1, speed 10 and stretch 0.04 make 0.3 m. Its width lies across both the
            // motion and the line of sight, which turns its broad side to the camera.
            const Vec3 velocity = particle.velocity * slowing + fall;
            right = Normalized(velocity) * radius + velocity * (stretch / 2);
            up = Normalized(Cross(velocity, position - view.position)) * radius;
        }
        batch.Add(position, right, up, SpriteBatch::Paint(shown, additive), shape);
    }
}

}  // namespace Engine
