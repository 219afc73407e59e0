/*
 * Checks the maths helpers against values that can be worked out by hand. The tests fix
 * conventions that other code depends on: the handedness of space, the direction of rotations,
 * rounding, curve and easing shapes, random ranges and calendar ticks. None of them needs a
 * running app.
 */
#include <gmock/gmock.h>

#include "engine/math/Curve.h"
#include "engine/math/DateTime.h"
#include "engine/math/Ease.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"

namespace Engine {
namespace {

TEST(Math, RotationsFollowTheConventionsOfSpace) {
    EXPECT_EQ(Cross(Axis::forward, Axis::right), Axis::up);
    EXPECT_LT(Distance(FromEuler({0, 90, 0}) * Axis::forward, Axis::right), 1e-6);
    // A positive turn about x tips forward downwards, so looking up takes a negative angle.
    EXPECT_LT((FromEuler({30, 0, 0}) * Axis::forward).y, 0);
    // Angles come back between 0 and 360, so -20 and -90 return as 340 and 270.
    EXPECT_LT(Distance(ToEuler(FromEuler({-20, -90, 10})), {340, 270, 10}), 1e-3);
    EXPECT_NEAR(SignedAngle(Axis::forward, Axis::right, Axis::up), 90, 1e-4);
    // Straight up and down are parallel to the usual up vector, and turning a direction into its
    // opposite has no single axis. Both would break a plain cross product.
    for (const Vec3 direction : {Vec3(1, 2, 3), Axis::up, -Axis::up, -Axis::forward}) {
        const Quat look = LookRotation(direction);
        EXPECT_LT(Angle(look * Axis::forward, direction), 0.01);
        EXPECT_LT(Angle(FromEuler(ToEuler(look)), look), 0.05);
        EXPECT_LT(Angle(FromToRotation(direction, -direction) * direction, -direction), 0.01);
    }
}

TEST(Math, RoundsHalvesToEvenAndShapesCurves) {
    // Halves go to the even neighbour: 0.5 to 0, 1.5 to 2 and -2.5 to -2. A value too large for an
    // int stops at its maximum.
    EXPECT_THAT((std::array{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(-2.5), RoundToInt(1e30)}),
                testing::ElementsAre(0, 2, -2, INT32_MAX));
    // The straight curve climbs 2 per unit and keeps its last value of 4 beyond the end. The
    // smooth one has flat ends and follows 3t² - 2t³, which at 0.25 is 0.1875 - 0.03125.
    const Curve straight{{0, 0}, {2, 4}}, smooth{{0, 0, 0}, {1, 1, 0}};
    EXPECT_EQ(straight.Evaluate(0.5f), 1);
    EXPECT_EQ(straight.Evaluate(9), 4);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);
}

TEST(Math, EveryEaseRunsFromZeroToOneAndItsOutKindMirrorsItsInKind) {
    // Relies on the enum listing each family as in, out and both, in that order, from InSine to
    // InElastic. A value inserted between them would shift the groups of three.
    for (int in = static_cast<int>(Ease::InSine); in <= static_cast<int>(Ease::InElastic); in += 3) {
        const auto ease = static_cast<Ease>(in), mirror = static_cast<Ease>(in + 1), both = static_cast<Ease>(in + 2);
        for (const Ease each : {ease, mirror, both}) {
            EXPECT_EQ(Eased(each, 0), 0) << in;
            EXPECT_EQ(Eased(each, 1), 1) << in;
        }
        for (const float t : {0.1f, 0.35f, 0.8f}) EXPECT_NEAR(Eased(mirror, t), 1 - Eased(ease, 1 - t), 1e-5) << in;
        EXPECT_NEAR(Eased(both, 0.5f), 0.5f, 1e-5) << in;
    }
    // It swings past its end and back before it settles.
    EXPECT_GT(Eased(Ease::OutElastic, 0.15f), 1);
    EXPECT_LT(Eased(Ease::OutElastic, 0.3f), 1);
}

TEST(Math, IntegerDrawsExcludeTheUpperEnd) {
    RandomGenerator generator(7);
    std::set<int> drawn;
    // With 200 draws from three values, each is practically certain to turn up, and the fixed seed
    // repeats the same draws. The set drops duplicates and sorts.
    for (int i = 0; i < 200; ++i) drawn.insert(generator.Range(2, 5));
    EXPECT_THAT(drawn, testing::ElementsAre(2, 3, 4));
}

TEST(Math, DatesCountTicksFromYearOne) {
    // A tick is 100 ns, so a day has 864,000,000,000 of them, and this is 730,119 whole days.
    EXPECT_EQ(DateTime::FromCalendar({2000, 1, 1})->ticks, 630'822'816'000'000'000);
    // 2024 is a leap year, so an hour after 23:30 on the 28th is the 29th. In 2023 that date does
    // not exist and the result is empty.
    EXPECT_EQ((*DateTime::FromCalendar({2024, 2, 28, 23, 30}) + TimeSpan::FromHours(1)).ToString(),
              "2024-02-29T00:30:00");
    EXPECT_FALSE(DateTime::FromCalendar({2023, 2, 29}));
}

}  // namespace
}  // namespace Engine
