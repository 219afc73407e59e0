/*
 * Places characters at known points and checks whom a target component picks, keeps or drops.
 * Direct searches cover the selection rules, while the other tests let frames pass and read the
 * target that the hero or the enemy chose by itself. The candidates come from the registry of
 * shown characters, so hiding, showing or destroying one changes the targetables list and its
 * order.
 */
#include "Yard.h"
#include "combat/ai/MAIController.h"
#include "combat/player/MPlayerTarget.h"
#include "engine/render/Outline.h"

namespace MCharacterController {
namespace {

using testing::ElementsAre;
using Target = Yard;

// It carries the very tag it looks for, so these tests also show that a searcher leaves itself
// out.
constexpr const char* searcher = R"("tag": "Enemy", "MCharacter": {}, "MCharacterTarget": {"targetTags": ["Enemy"]})";
constexpr const char* hero = R"("tag": "Player", "MCharacter": {}, "MPlayerTarget": {"targetTags": ["Enemy"]})";
constexpr const char* outlined =
    R"("tag": "Enemy", "MAIController": {}, "Outline": {}, "MAITarget": {"targetTags": ["Player"]})";

TEST_F(Target, EachRulePicksWithinTheBands) {
    MCharacterTarget& search = *Add({0, 0, 0}, searcher).CharacterTarget();
    // Seen from the origin, right and left are 45 degrees off and 4.24 m away on the plane, ahead
    // is 9.5 degrees off at 6.08 m, and behind is at 2 m. The height of 9 would put left at 9.95
    // m, so finding it in the 3 to 5 band shows that height is ignored.
    MCharacter *right = &Add({3, 0, 3}), *left = &Add({-3, 9, 3}), *ahead = &Add({1, 0, 6}), *behind = &Add({0, 0, -2});
    // A dead character nearer than all the others, which no rule may return.
    Add({0, 0, 1}).ChangeHp(0);

    using enum SearchTargetType;
    const struct {
        SearchTargetType rule;
        Vec3 look;
        Vec2 angles, distances;
        MCharacter* expected;
    } cases[] = {
        {MinAngle, Axis::forward, {0, 180}, {0, 10}, ahead},
        {MinAngle, Axis::forward, {20, 180}, {0, 10}, right},
        {MinAngle, -Axis::right, {0, 180}, {0, 10}, left},
        {MaxAngle, Axis::forward, {0, 180}, {0, 10}, behind},
        {MinDistance, Axis::forward, {0, 180}, {2, 2}, behind},
        {MinDistance, Axis::forward, {0, 60}, {0, 10}, right},
        {MinDistance, -Axis::right, {0, 60}, {3, 5}, left},
        {MaxDistance, Axis::forward, {0, 180}, {0, 10}, ahead},
        {Dot, -Axis::forward, {0, 180}, {0, 10}, ahead},
        {Dot, -Axis::forward, {0, 60}, {0, 10}, nullptr},
        {MinDistance, Axis::forward, {0, 180}, {7, 99}, nullptr},
    };
    for (const auto& [rule, look, angles, distances, expected] : cases) {
        // Starts filled, so that a search without a result has to clear it.
        Ref<MCharacter> found = right;
        EXPECT_EQ(search.TrySearchTarget(Vec3(0), look, found, rule, angles.x, angles.y, distances.x, distances.y),
                  expected != nullptr);
        EXPECT_EQ(found.Get(), expected) << fmt::format("rule {}, up to {} degrees", static_cast<int>(rule), angles.y);
    }
}

TEST_F(Target, TheListFollowsTheRegistryButKeepsTheCurrentTarget) {
    MCharacter& early = Add({1, 0, 0});
    MCharacterTarget& search = *Add({0, 0, 0}, searcher).CharacterTarget();
    MCharacter& late = Add({2, 0, 0});
    Add({3, 0, 0}, hero);
    search.mCharacter->ActiveObject(false);
    search.mCharacter->ActiveObject(true);
    EXPECT_THAT(search.targetables, ElementsAre(&early, &late));

    search.ChangeTarget(late, false);
    // Hiding early removes it, but late stays as the current target. Showing early appends it, and
    // showing late adds no second entry, which gives late, early.
    for (const bool shown : {false, true}) {
        early.ActiveObject(shown);
        late.ActiveObject(shown);
    }
    EXPECT_THAT(search.targetables, ElementsAre(&late, &early));

    late.Owner().Destroy();
    app.Frames();
    Ref<MCharacter> found;
    EXPECT_FALSE(search.target);
    // The destroyed entry must not break a search or be returned by it.
    EXPECT_TRUE(search.TrySearchTarget(Vec3(0), Axis::forward, found, SearchTargetType::MaxDistance, 0, 180, 0, 9));
    MCharacter& next = Add({4, 0, 0});
    EXPECT_THAT(search.targetables, ElementsAre(&early, &next));
}

TEST_F(Target, TheHeroPrefersWhereHeIsSteeredThenWhereHeLooksThenTheNearest) {
    MCharacter& player = Add({0, 0, 0}, hero);
    MCharacter &ahead = Add({0, 0, 6}, outlined), &right = Add({5, 0, 0}, outlined),
               &behind = Add({0, 0, -3}, outlined);
    // Overrides the directions at every control update, so steering points at ahead and the look
    // at right, while behind is the nearest at 3 m.
    player.OnUpdateControl_Callback.Add([&](Vec2&, float&, float&) {
        player.cal_MovementDirection = Axis::forward;
        player.cal_LookDirection = player.cal_LookPlanarDirection = Axis::right;
    });
    app.Frames();
    EXPECT_EQ(player.Target(), &ahead);
    EXPECT_TRUE(ahead.Owner().Require<Outline>().IsEnabled());
    EXPECT_FALSE(right.Owner().Require<Outline>().IsEnabled());

    ahead.ChangeHp(0);
    // A dead target is kept for ten frames and replaced on the eleventh, hence the runs of 11
    // below.
    app.Frames(10);
    EXPECT_EQ(player.Target(), &ahead);
    app.Frames();
    EXPECT_EQ(player.Target(), &right);
    EXPECT_FALSE(ahead.Owner().Require<Outline>().IsEnabled());

    right.ChangeHp(0);
    player.CharacterTarget()->targetLock = true;
    app.Frames(30);
    // Under the lock a change is refused unless the last argument is true; the forced one goes
    // through even to the dead ahead.
    player.CharacterTarget()->ChangeTarget(behind, false);
    EXPECT_EQ(player.Target(), &right);
    player.CharacterTarget()->ChangeTarget(ahead, true);
    EXPECT_EQ(player.Target(), &ahead);
    player.CharacterTarget()->targetLock = false;
    app.Frames(11);
    EXPECT_EQ(player.Target(), &behind);

    behind.ResetPositionAndRotation({0, 0, -12}, noRotation);
    app.Frames(11);
    EXPECT_FALSE(player.Target());
}

TEST_F(Target, AnEnemyKeepsTheFirstHeroUntilHeIsDestroyedAndFacesHimInCombat) {
    MCharacter& enemy = Add({0, 0, 0}, outlined);
    MCharacter &first = Add({5, 0, 0}, hero), &second = Add({-1, 0, 0}, hero);
    // The first hero stays the target although he is dead and the second stands nearer; only his
    // destruction hands the role on.
    first.ChangeHp(0);
    app.Run(1);
    EXPECT_EQ(enemy.Target(), &first);
    // Having a target does not turn the enemy yet. After the switch of movement type it faces the
    // hero on its right.
    EXPECT_LT(Angle(enemy.Owner().Forward(), Axis::forward), 1);

    enemy.SwitchMovementType();
    app.Run(1);
    EXPECT_LT(Angle(enemy.Owner().Forward(), Axis::right), 1);
    first.Owner().Destroy();
    app.Frames(2);
    EXPECT_EQ(enemy.Target(), &second);
}

}  // namespace
}  // namespace MCharacterController
