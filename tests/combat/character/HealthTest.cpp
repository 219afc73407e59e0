/*
 * Checks how hit points and stamina fall, recover and report their changes. Make spawns a health
 * controller and records its events in heard, so that one comparison proves both their order and
 * that nothing else was raised. Hit sends damage through the same extension function that takes
 * any scene object. Recovery tests advance app and compare the value with speed times time.
 */
#include "combat/character/MHealthController.h"
#include "combat/character/MHealthProperty.h"
#include "support/TestApp.h"

namespace MCharacterController {
namespace {

using testing::ElementsAre;

class Health : public testing::Test {
protected:
    MHealthController& Make(std::string_view fields = "") {
        auto& health =
            app.Spawn(fmt::format(R"({{"MHealthController": {{{}}}}})", fields)).Require<MHealthController>();
        // Filled before the listeners are attached, so whatever the first fill raises stays out of
        // heard.
        health.InitHp();
        health.OnStartReceiveDamageEvent.Add([this](MDamage&) { heard.push_back("start"); });
        health.OnChangeHpEvent.Add([this](float hp) { heard.push_back(fmt::format("{}", hp)); });
        health.OnDeadEvent.Add([this](SceneObject&) { heard.push_back("dead"); });
        health.OnEndReceiveDamageEvent.Add([this](MDamage&) { heard.push_back("end"); });
        return health;
    }

    static void Hit(MHealthController& health, float value, bool ignoreEvasion = false) {
        MDamage damage(value);
        damage.sMAttackData.ignoreEvasion = ignoreEvasion;
        MDamageExtension::ApplyDamage(health.Owner(), damage);
    }

    TestApp app;
    std::vector<std::string> heard;
};

TEST_F(Health, DiesOnceAndComesBackSilently) {
    MHealthController& health = Make();
    Hit(health, 500);
    // A dead target still raises start and end, but no change and no second death.
    Hit(health, 5);
    EXPECT_TRUE(health.IsDead());
    // The two calls together raise a single change to 100, and the 150 above the maximum never
    // shows up.
    health.SetCurrentHp(150);
    health.SetCurrentHp(100);
    EXPECT_FALSE(health.IsDead());
    EXPECT_THAT(heard, ElementsAre("start", "0", "dead", "end", "start", "end", "100"));
}

TEST_F(Health, EvasionAndImmortalityKeepTheHitPoints) {
    MHealthController& health = Make();
    health.SetIsEvasion(true);
    Hit(health, 10);
    // Ignoring evasion gets through here, but not past immortality below.
    Hit(health, 10, true);
    health.SetIsImmortal(true);
    Hit(health, 10, true);
    EXPECT_THAT(heard, ElementsAre("start", "end", "start", "90", "end", "start", "end"));
}

TEST_F(Health, ARuleFiresAtEveryCheckThatItPasses) {
    CheckValueEventList rules;
    FromJson(
        rules,
        Json::Parse(R"([{"hpCompare": 30, "compareMode": "Less"}, {"hpCompare": 30, "compareMode": "LessOrEquals"}])"),
        "rules", Reader::Rules::Content);
    rules[0]->OnCheckValueEvent.Add([&] { heard.push_back("<"); });
    rules[1]->OnCheckValueEvent.Add([&] { heard.push_back("<="); });
    // 31 passes neither rule, 30 only the second, and 29 and 28 both, so a rule fires again at
    // each check and not just when the limit is crossed.
    for (const float value : {31, 30, 29, 28}) CheckValueEvent::RaisePassing(rules, value);
    EXPECT_THAT(heard, ElementsAre("<=", "<", "<=", "<", "<="));

    // What one check raises is settled before its first listener runs, whatever that listener does to the rules.
    heard.clear();
    bool isChanged = false;
    rules[0]->OnCheckValueEvent.Add([&] {
        // Only the first call changes the rules, so the second check sees a settled list.
        if (std::exchange(isChanged, true)) return;
        rules[1]->hpCompare = 0;
        auto& added = *rules.emplace_back(std::make_unique<CheckValueEvent>());
        added.compareMode = CompareMode::Less;
        added.hpCompare = 30;
        added.OnCheckValueEvent.Add([&] { heard.push_back("added"); });
    });
    // In the first check the second rule still fires, although its limit has just become 0, and
    // the added rule stays silent. In the second check 20 is above 0 but below 30, so the added
    // rule takes its place.
    for (int check = 0; check < 2; ++check) CheckValueEvent::RaisePassing(rules, 20);
    EXPECT_THAT(heard, ElementsAre("<", "<=", "<", "added"));
}

TEST_F(Health, HealsOnceLeftAloneAndFasterOnABudget) {
    MHealthController& health = Make(R"("hpRecoverySpeed": 5)");
    Hit(health, 25);
    app.Run(2);
    Hit(health, 25);
    // Only 2.9 s after the second blow nothing has healed, although 4.9 s have passed since the
    // first, so each blow restarts the delay. The next 1.1 s add 5 points, one second's worth,
    // which puts the delay at 3 s.
    app.Run(2.9);
    EXPECT_EQ(health.CurrentHp(), 50);
    app.Run(1.1);
    EXPECT_NEAR(health.CurrentHp(), 55, 0.3);

    // The budget comes on top of normal healing: 55 + 2 × 5 + 20 = 85.
    health.SetFastRecoveryHp(20);
    app.Run(2);
    EXPECT_NEAR(health.CurrentHp(), 85, 1);
    app.Run(9);
    EXPECT_EQ(health.CurrentHp(), 100);

    Hit(health, 100);
    app.Run(9);
    EXPECT_TRUE(health.IsDead());
}

TEST_F(Health, StaminaIsSpentWholeAndRecoversAfterItsDelay) {
    MCharacterProperty stamina;
    stamina.valueRecoverySpeed = 10;
    stamina.InitValue(app.Spawn("{}"));
    EXPECT_TRUE(stamina.DecreaseValue(96));
    // Only 4 are left, so the request for 5 is refused and nothing is taken.
    EXPECT_FALSE(stamina.DecreaseValue(5));
    stamina.currentValueRecoveryDelay = 1;
    app.Run(2);
    // One of the two seconds goes to the delay: 4 + 10 = 14. The fast budget then gives 14 + 20 +
    // 30 = 64.
    EXPECT_NEAR(stamina.CurrentValue(), 14, 0.6);
    stamina.SetFastRecoveryValue(30);
    app.Run(2);
    EXPECT_NEAR(stamina.CurrentValue(), 64, 1.5);
}

TEST_F(Health, APropertyHealsOnlyWhileAliveAndHurt) {
    MHealthProperty health;
    health.valueRecoverySpeed = 10;
    health.InitValue(app.Spawn("{}"));
    health.AddValue(-15);
    app.Run(1);
    // No delay applies here: 85 rises by 10 in the first second, then stops at 100 in the next.
    EXPECT_NEAR(health.CurrentValue(), 95, 0.5);
    app.Run(1);
    EXPECT_EQ(health.CurrentValue(), 100);
    EXPECT_FALSE(health.IsValueRecovering());

    health.ChangeValue(0);
    app.Run(1);
    EXPECT_EQ(health.CurrentValue(), 0);
}

}  // namespace
}  // namespace MCharacterController
