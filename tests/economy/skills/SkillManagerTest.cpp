#include "economy/EconomyTest.h"
#include "economy/exchange/PaymentManager.h"
#include "economy/exchange/RewardManager.h"
#include "economy/skills/SkillManager.h"

namespace GameCores::SkillSys {
namespace {

struct Skills : EconomyTest {
    /// Each skill is a name and the JSON list of those that it depends on.
    void StartWith(std::initializer_list<std::pair<const char*, const char*>> skills) {
        std::vector<std::string> items;
        for (const auto& [name, needs] : skills) {
            items.push_back(fmt::format(
                R"({{"type": "SkillInfoAsset", "elementName": "{}", "tags": ["economy/tags/skill"], "dependentSkills": {}}})",
                name, needs));
        }
        catalog = fmt::format(R"({{"itemInfos": [{}]}})", fmt::join(items, ","));
        Start();
    }

    /// Gives the recommended skills, a bar, and the slots.
    static std::string Open(const char* name) {
        std::shared_ptr<SkillInfoAsset> info;
        if (SkillManager::Instance()->TryGetSkillInfo(name, info)) SkillManager::Instance()->OpenSkill(*info);
        std::string text;
        for (int i = 0; SkillManager::Instance()->TryGetRecommendSkill(i, info); ++i) text += info->Name();
        text += "|";
        for (int slot = 0; slot < SkillManager::skillSlotCount; ++slot) {
            SkillIdentity held;
            text += SkillsData::Instance()->TryGetSkillSlot(slot, held) ? held.Name() : "-";
        }
        return text;
    }
};

TEST_F(Skills, OpeningOneRecommendsWhatItUnlocksAndFillsTheFirstFreeSlot) {
    StartWith({{"A", "[]"},
               {"B", R"(["A"])"},
               {"C", R"(["A", "B"])"},
               {"D", "[]"},
               {"E", R"(["Missing"])"},
               {"F", R"(["C"])"}});
    EXPECT_EQ(Open("Missing"), "AD|----");
    EXPECT_EQ(Open("A"), "DB|A---");
    EXPECT_EQ(Open("B"), "DC|AB--");
    SkillsData::Instance()->TrySetSkillSlot(0, {});
    EXPECT_EQ(Open("C"), "DF|CB--");
    EXPECT_EQ(Open("D"), "F|CBD-");
    EXPECT_EQ(Open("E"), "F|CBDE");
    EXPECT_EQ(Open("F"), "|CBDE");
}

TEST_F(Skills, ARepeatedIdLeavesTheSkillsUnstarted) {
    StartWith({{"A", "[]"}, {"A", "[]"}});
    EXPECT_FALSE(SkillsData::Instance());
    EXPECT_THAT(game.TakeErrors(), testing::HasSubstr("is taken"));
}

/// A player who buys each shipped skill as soon as he can, and takes the bonus after that share of his wins.
struct Earner {
    const char* who;
    float bonusShare;
    /// After how many wins each skill is bought, in ten.
    std::vector<int> boughtAfterWins;
};

struct ShippedSkills : Skills, testing::WithParamInterface<Earner> {};

TEST_P(ShippedSkills, ComeAsTheyAreEarned) {
    Start();
    SkillManager& skills = *SkillManager::Instance();
    std::vector<int> boughtAfterWins;
    for (int wins = 0; wins < 10; ++wins) {
        std::shared_ptr<SkillInfoAsset> next;
        while (skills.TryGetRecommendSkill(0, next) &&
               PaymentManager::Instance()->Purchase("", true, true, {next->cost})) {
            skills.OpenSkill(*next);
            boughtAfterWins.push_back(wins);
            EXPECT_THAT(SkillInfoAsset::GetFilteredTypeList(), testing::Contains(next->skillType));
        }
        // A win pays 300, three times as much on average with the bonus. The wins after which skills are offered
        // have no chests; the others have a free one, worth 105 on average.
        const bool offersSkills = wins % 5 == 0;
        const auto cash = int64_t(300 * (1 + 2 * GetParam().bonusShare)) + (offersSkills ? 0 : 105);
        RewardManager::Instance()->Reward("Win", true, {{CurrencyName::Cash, cash}});
    }
    EXPECT_EQ(boughtAfterWins, GetParam().boughtAfterWins);
}

// The fourth skill comes at about level 7 for the average player, who takes the bonus after one win in two.
INSTANTIATE_TEST_SUITE_P(, ShippedSkills,
                         testing::Values(Earner{"Never", 0, {0, 2, 5}}, Earner{"OneWinInTwo", 0.5f, {0, 1, 3, 6}},
                                         Earner{"Always", 1, {0, 1, 2, 4}}),
                         [](const auto& info) { return std::string(info.param.who); });

}  // namespace
}  // namespace GameCores::SkillSys
