#pragma once

#include <optional>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/render/SpriteBatch.h"

namespace Engine {

enum class ParticleFacing {
    Camera,
    /// Drawn out along its motion, like a spark.
    Motion,
    /// Lying level, like a shock wave.
    Ground,
};

/// Emits particles in a burst, at a steady rate, or both, on scaled time. A pair of numbers is a range from which
/// each particle draws. A particle's whole flight follows from its birth, so it costs nothing unless it is drawn.
class ParticleSystem : public SpriteSource {
public:
    static void Describe(Type<ParticleSystem>& type);
    void OnLoaded();

    /// Starts this system and those below it, at `position` when given, else at their objects. Particles that are
    /// already flying fly on.
    void Play(std::optional<Vec3> position = std::nullopt);
    /// Ends the emission of this system and those below it.
    void Stop();
    bool IsPlaying() const { return emission.IsRunning() || ParticleCount() > 0; }
    int ParticleCount() const;

    bool HasSprites() const override { return !particles.empty(); }
    void AddSprites(SpriteBatch& batch) const override;

    bool playOnEnable = false;
    /// Particles at the start.
    int burst = 0;
    /// Particles a second, for `duration` seconds or, with `loop`, until it is stopped.
    float rate = 0;
    float duration = 0;
    bool loop = false;

    /// The size in metres of the box in which particles are born.
    Vec3 area{0};
    /// Along the object's axes.
    Vec3 direction = Axis::up;
    /// Degrees from `direction`: 0 to 180 is all round, 90 to 90 a flat ring.
    Vec2 spread{0, 180};
    Vec2 speed{0};
    /// Downward, in metres a second squared.
    float gravity = 0;
    /// Each second, the speed shrinks by e to this power.
    float drag = 0;
    Vec2 lifetime{0.5f};
    /// Whether particles move with the object after their birth.
    bool attached = false;

    SpriteShape shape = SpriteShape::Glow;
    ParticleFacing facing = ParticleFacing::Camera;
    /// Metres across.
    Vec2 size{0.2f};
    /// With `Motion`, the seconds of flight that a particle is drawn out over.
    float stretch = 0.04f;
    /// Degrees a second, either way.
    float spin = 0;
    Color color;
    /// The colour at death, when it differs.
    std::optional<Color> endColor;
    /// 0 covers what is behind, like smoke; 1 adds to it, like fire.
    float additive = 0;
    /// Factors over a particle's life, 0..1.
    Curve sizeOverLife{{0, 1}};
    Curve alphaOverLife{{0.5f, 1}, {1, 0}};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        double birth;
        Vec3 origin, velocity;
        float lifetime, size, angle, spin;
    };

    void Begin(std::optional<Vec3> position);
    Task<> EmitSteadily();
    void Emit(int count);

    std::vector<Particle> particles;
    std::optional<Vec3> playPosition;
    Job emission;
};

}  // namespace Engine
