/*
 * Puts a currency catalog into a running game and checks the wallet's balances as they change, as
 * the game restarts and as a widget shows them. The fixture sets the catalog before Start, because
 * the balances are seeded from it there. The tests then reach the wallet through its singleton.
 * Real and displayed balances are separate values, and the last test moves them apart on purpose.
 */
#include "economy/EconomyTest.h"
#include "economy/wallet/UiWalletBalanceDisplay.h"

namespace GameCores {
namespace {

struct WalletTest : EconomyTest {
    WalletTest() {
        catalog = R"({"currencyInfos": [{"elementName": "Cash", "initAmount": 90, "maxAmount": 0},
                                        {"elementName": "Gem", "initAmount": 90, "maxAmount": 100}]})";
    }
};

TEST_F(WalletTest, ChangesAreCappedOrRefusedAndReported) {
    Start();
    WalletData& wallet = *WalletData::Instance();
    std::string reports;
    for (auto* event :
         {&wallet.OnIncreaseWalletBalance, &wallet.OnDecreaseWalletBalance, &wallet.OnChangeWalletBalance}) {
        event->Add([&](std::string_view source, WalletBalanceData&, int64_t amount, int64_t before, int64_t after) {
            reports += fmt::format("{}{}: {} to {}; ", source, amount, before, after);
        });
    }
    // The cap shortens a gain but a loss is refused whole: 90 + 20 ends at 100 and succeeds, while
    // taking 101 from 100 fails and reports nothing. A report carries the requested amount, so it
    // says +20 although 10 arrived.
    EXPECT_TRUE(wallet.TryIncreaseWalletBalanceValue("+", "Gem", 20, false));
    EXPECT_FALSE(wallet.TryDecreaseWalletBalanceValue("-", CurrencyName::Gem, 101, false));
    EXPECT_TRUE(wallet.TryDecreaseWalletBalanceValue("-", NameHash("Gem"), 100, false));
    EXPECT_TRUE(wallet.TryChangeWalletBalanceValue("=", CurrencyIdentity("Gem"), 150, false));
    EXPECT_FALSE(wallet.TryIncreaseWalletBalanceValue("+", "Gem", -1, false));
    EXPECT_FALSE(wallet.TryIncreaseWalletBalanceValue("+", "Ruby", 1, false));
    EXPECT_EQ(reports, "+20: 90 to 100; -100: 100 to 0; =150: 0 to 100; ");

    // Cash has a maxAmount of 0, which sets no cap, so 90 + INT64_MAX has to stop at INT64_MAX
    // instead of overflowing. Gem stops at its 100.
    for (const char* currency : {"Cash", "Gem"}) wallet.TryIncreaseWalletBalanceValue("+", currency, INT64_MAX, false);
    EXPECT_EQ(Cash(), INT64_MAX);
    EXPECT_EQ(wallet.GetBalance("Gem"), 100);

    // The empty name is hashed like any other, while an absent identity picks nothing.
    wallet.CheckWalletBalanceData(CurrencyIdentity("", NameHash("")), 7);
    EXPECT_TRUE(wallet.TryIncreaseWalletBalanceValue("+", std::string(), 1, false));
    EXPECT_EQ(wallet.GetBalance(""), 8);
    EXPECT_EQ(wallet.GetBalance(std::shared_ptr<CurrencyIdentity>()), 0);
}

TEST_F(WalletTest, AnInitialAmountIsGivenOnceAndTestFundsAtEveryStart) {
    game.options.host.wantsTestMode = true;
    game.Relaunch();
    Start();
    catalog =
        R"({"currencyInfos": [{"elementName": "Cash", "initAmount": 5}, {"elementName": "Ruby", "initAmount": 1}]})";
    Restart();
    // Cash keeps its first 90 and ignores the new 5, while each of the two starts adds 99999. Ruby
    // first appears at the second start. Gem stays at its cap, though the second catalog leaves it
    // out.
    EXPECT_EQ(Cash(), 90 + 2 * 99999);
    EXPECT_EQ(WalletData::Instance()->GetBalance("Ruby"), 1 + 99999);
    EXPECT_EQ(WalletData::Instance()->GetBalance("Gem"), 100);
}

TEST_F(EconomyTest, TheWidgetShowsTheDisplayedBalanceAndTheIcon) {
    Start();
    WalletData& wallet = *WalletData::Instance();
    wallet.TryChangeWalletBalanceValue("", "Cash", 90, true);
    SceneObject& widget = game.Spawn(R"({"UiRect": {}, "UiImage": {}, "UiText": {},
        "UiWalletBalanceDisplay": {"currencyIdentity": "Cash", "iconImg": ".", "amount_TMP": "."}})");
    const std::string& shown = widget.Require<UiText>().Text();
    wallet.TryIncreaseWalletBalanceValue("", "Cash", 10, false);
    EXPECT_EQ(shown, "90");
    // The real balance is 100 and 90 is shown, so a step of 30 stops at 100, not 120.
    wallet.TryIncreaseWalletBalanceDisplayValue("Cash", 30);
    EXPECT_EQ(shown, "100");

    widget.SetActive(false);
    wallet.TryIncreaseWalletBalanceValue("", "Cash", 1134, true);
    EXPECT_EQ(shown, "100");
    widget.SetActive(true);
    EXPECT_EQ(shown, "1234");
    game.Frames();
    EXPECT_TRUE(widget.Require<UiImage>().sprite);
}

}  // namespace
}  // namespace GameCores
