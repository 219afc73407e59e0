/*
 * Takes the whole game through its menus and checks the money, skills and screens that result.
 * Finish and Win bring a test to the screens after a won level, Press works the buttons, and Cash
 * reads the wallet, which tests compare with an amount noted earlier. Some tests end and relaunch
 * the game to see what was saved, and others call a panel directly when its menu is not showing,
 * to check that late rewards change nothing.
 */
#include "economy/wallet/WalletData.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "shell/hero/HeroTabSkill.h"
#include "shell/hero/UiMenuHero.h"
#include "shell/menus/UiMenuHome.h"
#include "shell/menus/UiMenuLevelCompleted.h"
#include "shell/menus/UiMenuLevelFailed.h"
#include "shell/menus/UiMenuShop.h"
#include "shell/menus/UiMenuWinChest.h"
#include "shell/menus/UiMenuWinSkill.h"
#include "shell/menus/UiPopupNotification.h"
#include "shell/menus/UiPopupRate.h"
#include "shell/menus/UiWinChest.h"
#include "shell/settings/SettingData.h"
#include "support/TestInput.h"
#include "support/game/WholeGame.h"

namespace GameFlows::MainFlow::Ui {
namespace {

using GameCoreSys::GameFoundation::WalletData;

struct Menus : WholeGameTest {
    Menus() { Launch(); }

    static int64_t Cash() { return WalletData::Instance()->GetBalance("Cash"); }

    void Press(const std::vector<std::string_view>& names) {
        for (const std::string_view name : names) {
            Click(*this, name);
            Run(0.6);
        }
    }

    template <class Panel>
    Ref<Panel> LoadPanel(const std::string& key) {
        // The load finishes only as the game advances, so the result is taken after RunUntil has
        // seen the task done.
        Task<Ref<UiSys::AUiPanel>> loading = UiSys::UiManager::Instance()->TLoadUi(key);
        EXPECT_TRUE(RunUntil([&] { return loading.IsDone(); }));
        return loading.Result().As<Panel>();
    }

    /// Wins the level that the player knows by this index, as far as the first screen.
    void Finish(int virtualLevelIndex) {
        // The level played is number 0 whatever index the player sees, so each win has the same
        // base reward. A failed ASSERT leaves only this helper, which is why callers check for the
        // screen they need themselves.
        Flow().SwitchToMenuHome_CreateLevel(0, virtualLevelIndex, true);
        ASSERT_TRUE(Reaches<UiMenuHome>());
        Play();
        Flow().WinLevel();
        ASSERT_TRUE(Reaches<UiMenuLevelCompleted>());
        Run(1);
    }
    /// The same, and leaves the first screen.
    void Win(int virtualLevelIndex) {
        Finish(virtualLevelIndex);
        Press({"Continue"});
    }
};

TEST_F(Menus, TheRewardIsPaidWithTheWinAndItsBonusWithTheAd) {
    const int64_t before = Cash();
    Win(1);
    ASSERT_TRUE(Reaches<UiMenuWinChest>());
    EXPECT_EQ(Cash() - before, 300);
    const int64_t bonus = Flow().CurrentLevelReporter()->bonus;
    // The second press of Bonus must pay nothing. The win has already paid 300 and the bonus
    // raises that to 300 * bonus; the three chests add 50 + 100 + 300 = 450. With a bonus of 3 the
    // total is 900 + 450 = 1350.
    Press({"Chest 1/Open", "Chest 2/Open", "Chest 3/Open", "Bonus", "Bonus"});
    EXPECT_EQ(Cash() - before, 300 * bonus + 50 + 100 + 300);
    EXPECT_EQ(Engine::Ui::FindVisible("Reward/Amount")->Require<UiText>().Text(), std::to_string(300 * bonus));

    // Leaving, even with two quick Escapes, must not pay again.
    Tap(*this, "escape");
    Tap(*this, "escape");
    ASSERT_TRUE(Reaches<UiMenuHome>());
    EXPECT_EQ(Cash() - before, 300 * bonus + 450);
}

TEST_F(Menus, AWinIsPaidOnceOnWhicheverScreenAndHoweverTheGameEnds) {
    enum class Ending { WindowClosed, KilledAfterAFocusLoss };
    // isOn is a member function pointer that checks which screen the presses led to, and so where
    // the game is ended.
    struct Case {
        int virtualLevel;
        std::vector<std::string_view> presses;
        bool (WholeGame::*isOn)();
        bool isBonus;
        Ending ending;
    };
    const Case cases[] = {
        {1, {}, &Menus::Reaches<UiMenuLevelCompleted>, false, Ending::WindowClosed},
        {2, {}, &Menus::Reaches<UiMenuLevelCompleted>, false, Ending::KilledAfterAFocusLoss},
        {3,
         {"Continue", "Bonus", "Chest 1/Open", "Chest 2/Open", "Chest 3/Open"},
         &Menus::Reaches<UiMenuWinChest>,
         true,
         Ending::KilledAfterAFocusLoss},
        {4, {"Continue"}, &Menus::Reaches<UiPopupRate>, false, Ending::WindowClosed},
        {5, {"Continue", "Bonus"}, &Menus::Reaches<UiMenuWinSkill>, true, Ending::KilledAfterAFocusLoss},
        {6, {"Continue", "Chest 1/Open", "Bonus"}, &Menus::Reaches<UiMenuWinChest>, true, Ending::WindowClosed},
    };
    for (const Case& game : cases) {
        // Test mode pays ads at once, and tops the wallet up at every launch, so only these launches have it.
        options.host.wantsTestMode = true;
        Relaunch();
        Launch();
        // Read after the launch, because the launch in test mode has itself added to the wallet.
        const int64_t before = Cash();
        Finish(game.virtualLevel);
        Press(game.presses);
        ASSERT_TRUE((this->*game.isOn)()) << game.virtualLevel;
        int64_t bonus = 1;
        if (game.isBonus) bonus = Flow().CurrentLevelReporter()->bonus;
        // What remains after the win and its bonus came from chests. With a bonus of 3 and 1350
        // gained, that is 1350 - 900 = 450, and the same sum must be found after the relaunch.
        const int64_t chests = Cash() - before - 300 * bonus;
        EXPECT_GE(chests, 0) << game.virtualLevel;

        // In the second ending nothing closes the game: losing the focus is the last thing it
        // hears before the relaunch, so the payment must be saved by then.
        if (game.ending == Ending::WindowClosed) {
            (*this)->Close();
        } else {
            (*this)->SetFocus(false);
        }
        Frames(2);
        // Another top-up at launch would hide a lost or doubled payment, so test mode goes off
        // before the relaunch.
        options.host.wantsTestMode = false;
        Relaunch();
        Launch();
        EXPECT_EQ(Cash() - before, 300 * bonus + chests) << game.virtualLevel;
        EXPECT_EQ(Mode().Data()->highestVirtualLevelIndex, game.virtualLevel + 1);
    }
}

TEST_F(Menus, AChestThatIsEarnedAfterItsMenuHasGoneIsNotPaid) {
    Win(1);
    ASSERT_TRUE(Reaches<UiMenuWinChest>());
    auto& card = Engine::Ui::FindVisible("Chest 2")->Require<UiWinChest>();
    Tap(*this, "escape");
    ASSERT_TRUE(Reaches<UiMenuHome>());

    // Taken on the home screen, so the reward for the win is already included and only the late
    // chest could change it.
    const int64_t before = Cash();
    card.IAAOpenChest();
    Run(1);
    EXPECT_EQ(Cash(), before);
}

TEST_F(Menus, TheBonusIsAnyMultipleFromTwoToFour) {
    std::map<int, int> drawn;
    // Each of the three values is expected 300 / 3 = 100 times, with a standard deviation of about
    // 8, so a margin of 30 leaves little room for chance failures. The map is sorted, which lets
    // ElementsAre list the keys in order.
    for (int i = 0; i < 300; ++i) ++drawn[Flow().DrawBonus()];
    EXPECT_THAT(drawn, testing::ElementsAre(testing::Key(2), testing::Key(3), testing::Key(4)));
    for (const auto& [bonus, count] : drawn) EXPECT_NEAR(count, 100, 30) << bonus;
}

TEST_F(Menus, ASkillOnOfferIsSoldOnceAndOnlyForItsPrice) {
    Win(5);
    ASSERT_TRUE(Reaches<UiMenuWinSkill>());
    UiWinSkill& card = Engine::Ui::FindVisible("Card")->Require<UiWinSkill>();
    // The true makes the wallet hold exactly this amount. At a price of 100, 99 buys nothing and
    // 250 leaves 150; the third try finds the skill already owned and takes nothing.
    for (const auto& [cash, left] : {std::pair(99, 99), {250, 150}, {250, 250}}) {
        WalletData::Instance()->TryChangeWalletBalanceValue("", "Cash", cash, true);
        card.PurchaseSkill();
        EXPECT_EQ(Cash(), left);
    }
    EXPECT_EQ(MenuHero::SkillInSlot(0).Name(), "Dodge");
}

TEST_F(Menus, TheHeroScreenPlacesSwapsAndRemovesOnlyOwnedSkills) {
    Press({"Hero", "Skill Dodge", "Buy", "Skill Web Shot", "Buy", "Equip"});
    // The steps build on each other, and the expected text has a comma after each of the four
    // slots. A chosen skill put into a filled slot swaps with it, and a filled slot followed by an
    // empty one moves the skill. Skill Rush is not owned, so it changes nothing. An empty slot can
    // also be pressed before the skill. A skill followed by the slot it is already in is removed.
    const std::pair<std::vector<std::string_view>, std::string_view> steps[] = {
        {{}, "Dodge,Web Shot,,,"},
        {{"Slot 1"}, "Web Shot,Dodge,,,"},
        {{"Slot 2", "Slot 4"}, "Web Shot,,,Dodge,"},
        {{"Slot 1", "Slot 1"}, "Web Shot,,,Dodge,"},
        {{"Skill Rush", "Slot 2"}, "Web Shot,,,Dodge,"},
        {{"Slot 3", "Skill Dodge"}, "Web Shot,,Dodge,,"},
        {{"Skill Web Shot", "Slot 1"}, ",,Dodge,,"},
    };
    for (const auto& [presses, expected] : steps) {
        for (const std::string_view name : presses) Press({name});
        std::string slots;
        for (int slot = 0; slot < 4; ++slot) slots += MenuHero::SkillInSlot(slot).Name() + ",";
        EXPECT_EQ(slots, expected);
    }
}

TEST(RateSchedule, FollowsItsRule) {
    // Each case is a level index, a loop length and the answer. 50 is a multiple of 25 and still
    // not due, while 75 is. A loop of 0 must not be divided by and gives false, and with -1 index
    // 51 is due.
    const std::tuple<int, int, bool> cases[] = {{4, 25, true},   {5, 25, false}, {49, 25, true}, {50, 25, false},
                                                {74, 25, false}, {75, 25, true}, {75, 0, false}, {51, -1, true}};
    for (const auto& [index, loopLevel, isDue] : cases) {
        EXPECT_EQ(UiPopupRate::IsDueAfter(index, {.loopLevel = loopLevel}), isDue) << index << ", " << loopLevel;
    }
    // Index 4 was due above through the default level list, so it is no longer due once that list
    // is empty.
    EXPECT_FALSE(UiPopupRate::IsDueAfter(4, {.level = {}}));
}

TEST_F(Menus, TheRatePopupLeadsOnAndStaysAwayOnceAnswered) {
    // The order matters: one star lets the popup return, which the second round needs, and five
    // stars end it. Stars are stored from 0, so "Star 5" becomes the 4 checked at the end.
    for (const auto& [star, returns] : {std::pair("Star 1", true), {"Star 5", false}}) {
        Win(4);
        ASSERT_TRUE(Reaches<UiPopupRate>());
        Press({star});
        EXPECT_TRUE(Engine::Ui::FindVisible("Thanks"));
        EXPECT_EQ(UiPopupRate::CanShow(), returns);
        Tap(*this, "escape");
        ASSERT_TRUE(Reaches<UiMenuWinChest>());
    }
    EXPECT_EQ(SettingSys::SettingData::Instance()->rate_Value, 4);
}

TEST_F(Menus, TheNotificationPopupShowsItsQueueBeforeItCloses) {
    Assets::Provide(
        "templates/notice",
        R"({"UiPopupNotification": {"uiPanelType": "Popup", "title_TMP": "Heading", "message_TMP": "Message"},
                                            "children": {"Heading": {"UiText": {}}, "Message": {"UiText": {}}}})");
    const auto popup = LoadPanel<UiPopupNotification>("notice");
    // Both messages are queued before the panel opens. The empty one is shown as the default text
    // of its type, the first Escape moves on to "Second", and the next one closes the popup.
    popup->Setup("", UiNotificationType::Infomation);
    popup->Setup("Careful", "Second", UiNotificationType::Warning);
    UiSys::UiManager::Instance()->OpenPanel(popup);

    for (const char* expected : {"This is information!", "Second"}) {
        EXPECT_EQ(Scenes::Find("Message")->Require<UiText>().Text(), expected);
        Tap(*this, "escape");
    }
    EXPECT_TRUE(Reaches<UiMenuHome>());
}

TEST_F(Menus, TheEmptyShopAndSuitTabCanBeShownAndLeft) {
    Assets::Provide("templates/shop", R"({"UiMenuShop": {"uiShopType": "Cash"}})");
    // The "." names the panel's own object, which carries the skill tab, so the first tab is the
    // panel itself and the second is its child.
    Assets::Provide("templates/tabs", R"({"template": "menus/hero", "UiMenuHero": {"aHeroTabs": [".", "Suits"]},
        "children": {"Suits": {"HeroTabSuit": {"tabType": "Suit", "tabObj": "."}}}})");
    UiSys::UiManager::Instance()->SwitchPanel(LoadPanel<UiMenuShop>("shop"));
    ASSERT_TRUE(Reaches<UiMenuShop>());
    Tap(*this, "escape");
    ASSERT_TRUE(Reaches<UiMenuHome>());

    const auto hero = LoadPanel<MenuHero::UiMenuHero>("tabs");
    const auto& skills = hero->Owner().Require<MenuHero::HeroTabSkill>();
    Press({"Hero"});
    hero->OnClick_TabSuitBt();
    EXPECT_FALSE(skills.Active());
    hero->OnClick_TabSkillBt();
    EXPECT_TRUE(skills.Active());
}

TEST_F(Menus, AReviveThatIsEarnedAfterItsMenuHasGoneStartsNothing) {
    // The failed menu is not open here, so the revive that the ad earns has no lost level to
    // continue.
    UiSys::UiManager::Instance()->GetPanel<UiMenuLevelFailed>()->AdsRevive();
    Run(1);
    EXPECT_TRUE(Reaches<UiMenuHome>());
}

}  // namespace
}  // namespace GameFlows::MainFlow::Ui
