/*
 * Derives every draw from Next(), so the number and order of calls decide what later ones return.
 */
#include "engine/math/Random.h"

#include <fmt/format.h>

namespace Engine {

uint64_t RandomGenerator::Next() {
    // SplitMix64.
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomGenerator::Value() {
    // Keeps the top 24 bits, which a float holds exactly; dividing by the largest such number
    // makes 1 reachable.
    return static_cast<float>(Next() >> 40) / 0xffffff;
}

int RandomGenerator::Range(int min, int max) {
    // An empty range returns without drawing, so it leaves the sequence where it was.
    if (max <= min) return min;
    // Widened first, because the distance between two ints may not fit in an int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float RandomGenerator::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

Vec3 RandomGenerator::InsideUnitSphere() {
    // Points of the cube outside the sphere are drawn again, which keeps the spread even but makes
    // the number of draws vary.
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (LengthSquared(point) <= 1) return point;
    }
}

RandomGenerator& Random::Generator() {
    static RandomGenerator generator;
    return generator;
}

std::string Random::Guid() {
    const uint64_t high = Generator().Next(), low = Generator().Next();
    // The fixed 4 is the version; setting 0x8000 above 14 random bits makes the fourth group begin
    // with 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                       (low >> 48 & 0x3fff) | 0x8000, low & 0xffffffffffff);
}

}  // namespace Engine
