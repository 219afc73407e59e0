/*
 * Plays levels whose templates the tests write themselves, and checks when groups and stages wake,
 * how progress is reported and how a level ends. A template has to be provided before Launch,
 * which is when the game picks it up, and Play then wakes the first group. From there the tests
 * set hit points directly with ChangeHp and compare the result at once, without letting time pass.
 */
#include "combat/ai/MAIController.h"
#include "combat/levels/LevelController.h"
#include "combat/levels/LevelSubStage.h"
#include "combat/player/MPlayerController.h"
#include "shell/menus/UiMenuLevelCompleted.h"
#include "shell/menus/UiMenuLevelFailed.h"
#include "support/TestInput.h"
#include "support/game/WholeGame.h"

namespace GamePlays::VeltrixFighter {
namespace {

using MCharacterController::MAIController;

struct Level : WholeGameTest {
    /// Level 0 becomes two stages of the groups a and b, then c and d, each of one enemy with that many hit points.
    void LaunchWith(float hitPoints) {
        // The empty list of behaviours keeps the enemies from acting, so hit points change only
        // where a test changes them. The doubled braces are how fmt writes a single one.
        const auto group = [&](float threshold, int x) {
            return fmt::format(
                R"({{"LevelSubStage": {{"activePercent": {}}}, "template": "characters/thug", "position": [{}, 0, 5],
                                    "MAIController": {{"maxHp": {}, "behaviours": []}}}})",
                threshold, x, hitPoints);
        };
        Assets::Provide("templates/levels/0",
                        fmt::format(R"({{"LevelController": {{"levelMapAsset": "maps/rooftops"}}, "children": {{
            "One": {{"LevelStage": {{}}, "children": {{"a": {}, "b": {}}}}},
            "Two": {{"LevelStage": {{"activePercent": 0.49}}, "children": {{"c": {}, "d": {}}}}}}}}})",
                                    group(0, -3), group(0.2f, -1), group(1, 1), group(0.49f, 3)));
        Launch();
    }

    static std::vector<Ref<MAIController>> Enemies() {
        // Groups that still wait are inactive and would be left out by default. With them the
        // indices 0 to 3 stand for a to d throughout.
        return Mode().Owner().GetComponentsInChildren<MAIController>(Inactive::Include);
    }

    /// A capital for an enemy that is awake, a small letter for one that is only shown, a dash for one that is hidden.
    static std::string Cast() {
        std::string cast;
        for (const auto& enemy : Enemies()) {
            const char name = enemy->Owner().Name()[0];
            // Being hidden is asked first, so a capital means shown and awake. A dead enemy keeps
            // its capital here.
            cast += !enemy->Owner().IsActive() ? '-'
                    : enemy->control_Active    ? static_cast<char>(name - 'a' + 'A')
                                               : name;
        }
        return cast;
    }
};

TEST_F(Level, StagesAndGroupsWakeAsTheHitPointsGo) {
    // A third does not add up exactly, and the last kill must win all the same.
    constexpr float hitPoints = 100.0f / 3;
    LaunchWith(hitPoints);
    // Before the start the first group can be seen but does not act.
    EXPECT_EQ(Cast(), "a---");
    Play();
    EXPECT_EQ(Cast(), "A---");

    std::vector<float> changes;
    Mode().levelController->OnProgressChangeValueEvent().Add(
        [&](float current, float last) { changes.push_back(current - last); });
    // Each step is an enemy, the share of hit points it is left with, and the cast after it. A
    // group's threshold is the share its stage has lost: a at 0.7 makes 0.3 / 2 = 0.15, too little
    // for the 0.2 of b, and a at 0.5 makes 0.25. Healing puts nobody back to sleep. Killing b
    // brings the level to 0.5, past the 0.49 of the second stage, and c wakes with it although its
    // own threshold is 1.
    const std::tuple<int, float, const char*> steps[] = {
        {0, 0.7f, "A---"}, {0, 0.5f, "AB--"}, {0, 1, "AB--"},     {0, 0, "AB--"},
        {1, 0, "ABC-"},    {2, 0, "ABCD"},    {3, 0.01f, "ABCD"},
    };
    for (const auto& [enemy, share, cast] : steps) {
        Enemies()[enemy]->ChangeHp(share * hitPoints);
        EXPECT_EQ(Cast(), cast);
    }
    // Index 2 is the third step, in which a goes back from half to full. This counts on one event
    // for each change.
    EXPECT_LT(changes.at(2), 0) << "healing lowers the progress";
    EXPECT_FALSE(Flow().IsLevelOver());
    Enemies()[3]->ChangeHp(0);
    EXPECT_TRUE(Flow().IsLevelOver());
}

TEST_F(Level, AGroupsThresholdIsClampedIntoItsBounds) {
    // Threshold, bounds and expected result: one above, one below, one inside, and one below
    // bounds that lie high.
    const std::tuple<float, Vec2, float> cases[] = {
        {1.5f, {0, 0.6f}, 0.6f}, {-0.5f, {0.1f, 1}, 0.1f}, {0.3f, {0.2f, 0.4f}, 0.3f}, {0.7f, {0.8f, 0.9f}, 0.8f}};
    std::string groups;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& [threshold, bounds, clamped] = cases[i];
        groups += fmt::format(R"({}"{}": {{"LevelSubStage": {{"activePercent": {}, "activePercentClamp": [{}, {}]}},
            "template": "characters/thug", "MAIController": {{"maxHp": 10, "behaviours": []}}}})",
                              i == 0 ? "" : ", ", char('a' + i), threshold, bounds.x, bounds.y);
    }
    Assets::Provide("templates/levels/0", fmt::format(R"({{"LevelController": {{"levelMapAsset": "maps/rooftops"}},
        "children": {{"One": {{"LevelStage": {{}}, "children": {{{}}}}}}}}})",
                                                      groups));
    Launch();
    const auto found = Mode().Owner().GetComponentsInChildren<LevelSubStage>(Inactive::Include);
    // Stops the test if a group is missing, since the loop pairs groups and cases by index.
    ASSERT_EQ(found.size(), std::size(cases));
    for (size_t i = 0; i < found.size(); ++i) EXPECT_FLOAT_EQ(found[i]->activePercent, std::get<2>(cases[i])) << i;
}

TEST_F(Level, AThresholdThatIsMetExactlyIsNotLostToRounding) {
    LaunchWith(150);
    Play();
    // 60 of the stage's 300 hit points are gone, which is exactly the 0.2 that b waits for.
    Enemies()[0]->ChangeHp(90);
    EXPECT_EQ(Cast(), "AB--");
}

TEST_F(Level, ARevivedHeroWinsIfTheLastEnemyFellAfterHim) {
    LaunchWith(10);
    Play();
    Mode().playerController->ChangeHp(0);
    // This includes the groups that are still hidden, so nobody is left to fight after the
    // revival.
    for (const auto& enemy : Enemies()) enemy->ChangeHp(0);
    ASSERT_TRUE(Reaches<GameFlows::MainFlow::Ui::UiMenuLevelFailed>());
    Run(1);
    // The hero fell first, so the failure is shown first. The win has to follow from the revival
    // itself, as no later kill could bring it about.
    Click(*this, "Revive");
    EXPECT_TRUE(Reaches<GameFlows::MainFlow::Ui::UiMenuLevelCompleted>());
}

TEST_F(Level, OneWithoutHitPointsIsRefusedByName) {
    LaunchWith(0);
    // Without any hit points there is no share to lose. The level is reported and nothing of it
    // stays in the scene.
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("Level game/0 cannot be won"));
    EXPECT_FALSE(Flow().CanStartLevel());
    EXPECT_TRUE(Mode().Owner().Children().empty());

    EXPECT_TRUE(Flow().CreateLevel(1));
    EXPECT_FALSE(Flow().CanStartLevel()) << "a level that was made at once is only for looking at";
    EXPECT_FALSE(Flow().CreateLevel(99));
}

}  // namespace
}  // namespace GamePlays::VeltrixFighter
