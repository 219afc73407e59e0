/*
 * Exercises a whole character: set-up, registry, blocking, and above all how abilities start,
 * block, stop and cool down. Probe is a skill that starts when pressed and ends when the test
 * allows it, and AddProbe hangs several under one node, where their order sets their priority.
 * Tests add the probes before the first frame, Press them one by one, and read the outcome from
 * Running. Set-up happens on the first frame or through a direct call of Initialized, which lets
 * no time pass.
 */
#include "combat/abilities/AMCharacterSkillAbility.h"
#include "combat/character/MCharacter.h"
#include "combat/character/MCharacterManager.h"
#include "combat/melee/MMeleeManager.h"
#include "engine/animation/Animator.h"
#include "support/TestApp.h"

namespace MCharacterController {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A skill whose every setting a test can reach.
struct Probe : AMCharacterSkillAbility {
    Probe(std::string name, std::string_view fields) {
        // Fields are read as content of the base class under the probe's name. The name is moved
        // into abilityName last, because the reader still needs it; other probes refer to it in
        // stopAbilities and blockAbilities.
        FromJson<AMCharacterSkillAbility>(*this, Json::Parse(fmt::format("{{{}}}", fields)), name,
                                          Reader::Rules::Content);
        abilityName = std::move(name);
    }
    bool CanActiveInternal() const override { return true; }
    // False by default, so a started probe keeps running until the test sets mayEnd or something
    // else stops it.
    bool CanDeactiveInternal() const override { return mayEnd; }
    void Reset() override {
        // Throws before the base is reset, which imitates an ability that breaks during set-up.
        if (failsToReset) throw EngineError("{} is stuck", abilityName);
        AMCharacterSkillAbility::Reset();
    }

    bool mayEnd = false, failsToReset = false;
};

class Character : public testing::Test {
protected:
    Character() { app.Spawn(R"({"MCharacterManager": {}})"); }

    // `changes` is spliced in ahead of another member, so text that is not empty must end with a
    // comma. Air gravity is 0 because this scene has no floor to stand on.
    MCharacter& Make(std::string_view changes = "") {
        const auto json =
            fmt::format(R"({{"template": "characters/fighter", {} "MCharacter": {{"airGravity": 0}}}})", changes);
        return app.Spawn(json).Require<MCharacter>();
    }

    /// Each has a lower priority than the one before.
    static Probe& AddProbe(MCharacter& character, const char* name, std::string_view fields = "") {
        return SceneObject::Create(name, character.Owner().Find("Components/Abilities/Moves").Get())
            .AddComponent<Probe>(name, fields);
    }

    static std::string Running(const MCharacter& character) {
        std::string names;
        for (const auto& ability : character.ActiveAbilities()) {
            // The length of names serves as the running index, which holds only while every
            // running ability's object has a one-letter name.
            EXPECT_EQ(ability->ActiveIndex(), std::ssize(names));
            names += ability->Owner().Name();
        }
        return names;
    }

    // Gives each press its own frame, so they are judged in the order listed and not by priority
    // within one frame.
    void Press(std::initializer_list<Probe*> probes) {
        for (Probe* probe : probes) {
            probe->SetCustomActive(true);
            app.Frames();
        }
    }

    TestApp app;
};

TEST_F(Character, SetUpNamesTheObjectAndWhatItLacks) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("Animator": null, "children": {"Limbs": null}, "MMeleeManager": null,)", "Animator"},
        {R"("CharacterMotor": null,)", "CharacterMotor"},
        {R"("MCharacterAnim": null,)", "MCharacterAnim"},
        {R"("children": {"Components": null},)", "Components/Abilities"},
        {R"("children": {"Components/Abilities/MLocomotionAbility": {"MLocomotionAbility": null}},)",
         "MLocomotionAbility"}};
    for (const auto& [changes, missing] : cases) {
        MCharacter& broken = Make(fmt::format(R"("name": "Lefty", {})", changes));
        app.Frames(3);
        EXPECT_THAT(app.TakeErrors(), testing::AllOf(HasSubstr("Lefty"), HasSubstr(missing)));
        EXPECT_FALSE(broken.IsInitialized());
    }
    // None of the broken characters may have entered the registry, whichever part was missing.
    EXPECT_THAT(MCharacterManager::Instance()->Characters(), testing::IsEmpty());
}

TEST_F(Character, TheRegistryListsThoseThatAreShown) {
    MCharacter& first = Make(R"("tag": "Enemy",)");
    MCharacter& second = Make(R"("tag": "Enemy",)");
    app.Frames();
    const auto listed = [] {
        const auto enemies = MCharacterManager::Instance()->CharactersTagged("Enemy");
        return std::vector(enemies.begin(), enemies.end());
    };
    // Hiding and showing first moves it to the end, while showing second, which was never hidden,
    // must not list it twice.
    first.ActiveObject(false);
    first.ActiveObject(true);
    second.ActiveObject(true);
    EXPECT_THAT(listed(), ElementsAre(&second, &first));
    second.Owner().Destroy();
    app.Frames();
    EXPECT_THAT(listed(), ElementsAre(&first));
}

TEST_F(Character, ABlockNeedsTheFrontAndStaminaAndCutsByTheRateInForce) {
    MCharacter& defender = Make();
    defender.Initialized();
    defender.SetIsDefense(true);
    defender.MeleeManager()->currentDefenseRate = 80;
    SceneObject& attacker = app.Spawn("{}");
    const auto lossTo = [&](float z, float cost, bool ignoreDefense = false) {
        attacker.SetPosition({0, 0, z});
        MDamage blow(10);
        blow.sender = attacker;
        blow.staminaBlockCost = cost;
        blow.sMAttackData.ignoreDefense = ignoreDefense;
        const float before = defender.CurrentHp();
        MMeleeExtension::ApplyDamage(defender.Owner(), blow, nullptr);
        const float loss = before - defender.CurrentHp();
        // Only the full 10 points count as passed; a blocked blow that still costs 2 is a hit but
        // not a pass.
        EXPECT_EQ(blow.result_HitPass, loss == 10);
        EXPECT_EQ(blow.result_Hit, loss > 0);
        return loss;
    };
    EXPECT_EQ(lossTo(-1, 5), 10);
    EXPECT_EQ(lossTo(1, 5, true), 10);
    // The order matters. This block cuts 80 percent of 10, leaving 2, and spends 96 stamina, so
    // the next blow, at a cost of 5, can no longer be blocked. No frame runs in between, so
    // nothing recovers.
    EXPECT_EQ(lossTo(1, 96), 2);
    EXPECT_EQ(lossTo(1, 5), 10);
    // Evasion avoids the blow that has just passed the exhausted guard.
    defender.SetIsEvasion(true);
    EXPECT_EQ(lossTo(1, 5), 0);
}

TEST_F(Character, RunningAbilitiesKeepPriorityOrderAndTheHighestValuesReachTheAnimator) {
    MCharacter& character = Make();
    Probe& a = AddProbe(character, "a", R"("animParam_AbilityIntData": 7)");
    Probe& b = AddProbe(character, "b", R"("animParam_AbilityID": 55, "animParam_SkillIntData": 3)");
    Probe& c = AddProbe(character, "c",
                        R"("animParam_AbilityID": 66, "animParam_AbilityIntData": 8, "animParam_SkillIntData": 4)");
    const auto shown = [&] {
        const auto value = [&](const char* name) { return character.Anim().GetInteger(AnimatorHash(name)); };
        return std::vector{value("Ability ID"), value("Abiliti Int Data"), value("Skill Int Data")};
    };
    // Pressed out of order, they still run as a, b, c. Each number comes from the highest running
    // ability that sets it: a has no ID, so b's 55 wins over 66, and a's 7 wins over 8.
    Press({&c, &a, &b});
    EXPECT_EQ(Running(character), "abc");
    EXPECT_THAT(shown(), ElementsAre(55, 7, 3));

    a.mayEnd = b.mayEnd = c.mayEnd = true;
    app.Frames();
    // When all three may end in the same frame, b outlasts a and c by one frame. Afterwards the
    // two ability numbers fall back to 0, while the skill number keeps its last value.
    EXPECT_EQ(Running(character), "b");
    app.Frames();
    EXPECT_THAT(shown(), ElementsAre(0, 0, 3));
}

TEST_F(Character, AnAbilityThatFailsToSetUpLeavesTheOthersReady) {
    MCharacter& character = Make();
    Probe& a = AddProbe(character, "a");
    Probe& b = AddProbe(character, "b");
    a.failsToReset = true;
    app.Frames();
    EXPECT_THAT(app.TakeErrors(), HasSubstr("a is stuck"));
    EXPECT_TRUE(character.IsInitialized());
    // Priorities are still handed out in order, including to the one that failed.
    EXPECT_GT(a.Priority(), b.Priority());
    Press({&b});
    EXPECT_EQ(Running(character), "b");
}

TEST_F(Character, OnlyHigherAbilitiesBlockAndABlockedPressIsLost) {
    MCharacter& character = Make();
    Probe& a = AddProbe(character, "a", R"("stopAbilities": ["c"])");
    Probe& b = AddProbe(character, "b", R"("ignoreCheckPriority": true)");
    Probe& c = AddProbe(character, "c", R"("blockAbilities": ["a", "b", "d"])");
    Probe& d = AddProbe(character, "d");
    // While c runs, d is lower and therefore blocked. The higher b is blocked as well, because
    // ignoreCheckPriority makes c's list count against it.
    Press({&c, &b, &d});
    EXPECT_EQ(Running(character), "c");
    // The list of c names a too, but a is higher and checks priority, so it starts and stops c.
    // Three more frames show that the lost presses of b and d do not return once c is gone.
    Press({&a});
    app.Frames(3);
    EXPECT_EQ(Running(character), "a");
}

TEST_F(Character, AForcedStopAlsoEndsADisabledOrDestroyedAbility) {
    MCharacter& character = Make();
    Probe& a = AddProbe(character, "a");
    Probe& b = AddProbe(character, "b");
    Press({&a, &b});
    a.mayEnd = true;
    a.SetEnabled(false);
    b.DestroyComponent();
    app.Frames();
    // A disabled ability is not asked whether it may end, so it remains active despite mayEnd
    // until control is taken away.
    EXPECT_TRUE(a.IsActive());
    character.ActiveControl(false);
    EXPECT_FALSE(a.IsActive());
    EXPECT_EQ(Running(character), "");
}

TEST_F(Character, ACooldownSpendsPressesCanPauseAndEndsAtAReset) {
    MCharacter& character = Make();
    Probe& skill = AddProbe(character, "s", R"("skill_CooldownTime": 2)");
    skill.mayEnd = true;
    int starts = 0, stops = 0;
    skill.OnSkillStartCooldownEvent.Add([&] { ++starts; });
    skill.OnSkillStopCooldownEvent.Add([&] { ++stops; });
    // The first press runs, ends and starts the cooldown; the second falls into it and is lost, so
    // only one start is counted.
    Press({&skill, &skill});
    app.Run(0.5);
    skill.Skill_PauseCooldown();
    app.Run(5);
    // 0.5 of 2 s have passed and the pause holds the rest: 1.5 / 2 = 0.75. The 1.6 s after
    // resuming are just enough to finish it.
    EXPECT_NEAR(skill.Skill_CooldownPercentRemaining(), 0.75, 0.03);
    skill.Skill_ResumeCooldown();
    app.Run(1.6);
    EXPECT_EQ(std::pair(starts, stops), std::pair(1, 1));

    Press({&skill});
    character.ResetCharacter();
    EXPECT_TRUE(skill.Skill_CooldownReady());
    // The reset makes the skill ready without raising the stop event, so stops remains at 1.
    EXPECT_EQ(std::pair(starts, stops), std::pair(2, 1));
}

TEST_F(Character, AMarkFiresOncePerEntryAndAtTheLatestOnExit) {
    MCharacter& character = Make();
    character.Initialized();
    std::string heard;
    const auto listen = [&](OnAnimTriggerEvent& event, char letter) {
        event.Add([&heard, letter](const AnimatorStateInfo&, const MAnimatorEventTriggerData&) { heard += letter; });
    };
    listen(character.CharacterAnim().OnAnimTriggerEnterEvent, '(');
    listen(character.CharacterAnim().OnAnimTriggerUpdateEvent, '!');
    listen(character.CharacterAnim().OnAnimTriggerExitEvent, ')');
    MAnimatorEvent marks;
    // The mark's time is in percent while the animator's is a fraction, so 50 is reached at 0.5.
    marks.mAnimatorEventTriggers = {{.animatorEventType = MAnimatorEventType::All, .normalizedTime = 50}};
    const auto play = [&](std::initializer_list<float> times, float exitTime) {
        marks.OnStateEnter(character.Anim(), {});
        for (const float time : times) marks.OnStateUpdate(character.Anim(), {0, time});
        marks.OnStateExit(character.Anim(), {0, exitTime});
        // Hands back what this run raised and empties the record for the next one.
        return std::exchange(heard, "");
    };
    EXPECT_EQ(play({0.2}, 0.4), "()");
    // The mark is first reached by the exit itself, so it fires late, after the exit event.
    EXPECT_EQ(play({0.4}, 0.5), "()!");
    // Passing 1.5 in the second loop does not fire again. In the case below, an update at exactly
    // 1 makes the difference and the mark fires twice.
    EXPECT_EQ(play({0.5, 0.9, 1.1, 1.6}, 1.7), "(!)");
    EXPECT_EQ(play({0.5, 1, 1.6}, 1.7), "(!!)");
}

TEST_F(Character, TheWebStrikeCanBeLookedUpButNeverStarts) {
    MCharacter& character = Make(R"("children": {"Components/Abilities/Moves": {"MSkillWebStrikeAbility": {}}},)");
    character.Initialized();
    Ref<AMCharacterAbility> strike;
    // The lookup by type name works, so the refusal below comes from the ability itself and not
    // from a missing one.
    ASSERT_TRUE(character.TryGetAbilities("MSkillWebStrikeAbility", strike));
    strike.As<AMCharacterSkillAbility>()->SetCustomActive(true);
    EXPECT_FALSE(character.TryActiveAbilities(strike));
}

}  // namespace
}  // namespace MCharacterController
