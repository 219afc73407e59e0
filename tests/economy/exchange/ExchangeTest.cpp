/*
 * Checks payments, rewards and trades against a small catalog, by comparing the cash and keys held
 * before and after. Costs and rewards are lists of lines, which the payment and reward managers
 * carry out on the wallet and the inventory; a trade joins the two.
 */
#include "economy/EconomyTest.h"
#include "economy/exchange/PaymentManager.h"
#include "economy/exchange/RewardManager.h"
#include "economy/exchange/TransactionManager.h"
#include "economy/inventory/InventoryManager.h"

namespace GameCores {
namespace {

ExchangeInfo CashLine(int64_t amount) {
    return {CurrencyName::Cash, amount};
}

ExchangeInfo KeyLine(int64_t amount) {
    return {ItemIdentity("Key"), amount};
}

// Every test begins with 100 cash from the catalog and 3 keys from a reward. The catalog has to be
// set before Start, which is what hands it to the game.
struct Exchange : EconomyTest {
    Exchange() {
        catalog =
            R"({
            "currencyInfos": [{"elementName": "Cash", "initAmount": 100}], "itemInfos": [{"elementName": "Key"}],
            "rewardInfos": [{"elementName": "Gift", "rewardInfos": [{"currencyIdentity": "Cash", "amount": 7}]}],
            "paymentInfos": [{"elementName": "Toll", "paymentInfos": [{"exchangeType": "Item", "itemIdentity": "Key", "amount": 2}]}]})";
        Start();
        RewardManager::Instance()->Reward("", true, {KeyLine(3)});
    }

    static int64_t Keys() { return InventoryData::Instance()->GetQuantity("Key"); }
};

// The currency and the item share the name "Cash" but stay separate lines. The currency adds up to
// 300, while the item's sum stops at INT64_MAX instead of wrapping round.
TEST_F(Exchange, APackSumsLinesAboutTheSameThing) {
    RewardInfoPack pack;
    for (const ExchangeInfo& line :
         {CashLine(100), {ItemIdentity("Cash"), INT64_MAX}, CashLine(200), {ItemIdentity("Cash"), 1}}) {
        pack.AddRewardInfo(line);
    }
    ASSERT_EQ(pack.rewardInfos.size(), 2);
    EXPECT_EQ(pack.rewardInfos[0].GetName(), "Cash - 300");
    ExchangeInfo line;
    EXPECT_TRUE(pack.TryFindRewardInfo(ItemIdentity("Cash"), line));
    EXPECT_EQ(line.amount, INT64_MAX);
    EXPECT_FALSE(pack.TryFindRewardInfo(CurrencyIdentity("Gem"), line));
    // A failed search also overwrites the line, so nothing from the earlier find is left in it.
    EXPECT_EQ(line.GetName(), "Undefination");
}

TEST_F(Exchange, ACheckedPurchaseOrATradeTakesEverythingOrNothing) {
    // Lines must be judged by their sum: 60 and 60 each fit into 100 but together don't, and
    // neither do 2 and 2 keys into 3. A negative line is refused even though -50 + 60 would be
    // affordable. In the last case a wrapping sum would come to 1 and look payable.
    const ExchangeInfos unpayable[] = {
        {KeyLine(1), CashLine(101)},
        {CashLine(60), CashLine(60)},
        {KeyLine(2), CashLine(1), KeyLine(2)},
        {CashLine(-50), CashLine(60)},
        {CashLine(INT64_MAX), CashLine(INT64_MAX), CashLine(3)},
    };
    for (const ExchangeInfos& costs : unpayable) {
        EXPECT_FALSE(PaymentManager::Instance()->Purchase("", true, true, costs));
        EXPECT_FALSE(
            TransactionManager::Instance()->Trading("", {.paymentInfos = costs, .rewardInfos = {KeyLine(1)}}, true));
    }
    // The cost alone could be paid, but the negative reward has to stop the trade before the cash
    // is taken.
    EXPECT_FALSE(TransactionManager::Instance()->Trading(
        "", {.paymentInfos = {CashLine(1)}, .rewardInfos = {KeyLine(-1)}}, true));
    EXPECT_EQ(std::pair(Cash(), Keys()), std::pair(100L, 3L));

    // Unchecked, it takes what it can and still reports success: the first 60 leaves 40, the
    // second 60 no longer fits, and the key is paid.
    EXPECT_TRUE(PaymentManager::Instance()->Purchase("", false, true, {CashLine(60), CashLine(60), KeyLine(1)}));
    EXPECT_EQ(std::pair(Cash(), Keys()), std::pair(40L, 2L));
}

TEST_F(Exchange, ACheckedPurchaseOfAnItemTakesFromEachOfItsStacks) {
    std::shared_ptr<ItemInfoAsset> key;
    ASSERT_TRUE(InventoryManager::TryFindItemInfoAsset("Key", key));
    InventoryData::Stack second;
    // With the 3 keys from the fixture this makes 5 in two stacks. A price of 4 empties the first
    // stack and takes 1 from the second.
    ASSERT_TRUE(InventoryData::Instance()->TryCreateItemData("", *key, second, 2));

    EXPECT_TRUE(PaymentManager::Instance()->Purchase("", true, true, {KeyLine(4)}));
    EXPECT_EQ(Keys(), 1);
    EXPECT_EQ(second->quantity, 1);
    EXPECT_FALSE(PaymentManager::Instance()->Purchase("", true, true, {KeyLine(2)}));
    EXPECT_EQ(Keys(), 1);
}

TEST_F(Exchange, TheCatalogsNamedPacksArePaidAndGranted) {
    const PaymentInfoAsset& toll = *PaymentManager::PaymentInfoAssets().front();
    EXPECT_TRUE(PaymentManager::Instance()->Purchase(toll, true, true));
    // The toll is 2 keys; after the first payment 1 is left, so the second is refused.
    EXPECT_FALSE(PaymentManager::Instance()->Purchase(toll, true, true));
    EXPECT_TRUE(RewardManager::Instance()->Reward(*RewardManager::RewardInfoAssets().front(), true));
    EXPECT_EQ(std::pair(Cash(), Keys()), std::pair(107L, 1L));
}

TEST_F(Exchange, ATradeNamesItsSourceAtEveryLevel) {
    std::vector<std::string> sources;
    const auto note = [&](std::string_view source, auto&&...) { sources.emplace_back(source); };
    WalletData::Instance()->OnDecreaseWalletBalance.Add(note);
    PaymentManager::Instance()->OnPurchase.Add(note);
    InventoryData::Instance()->OnIncreaseItemQuantity.Add(note);
    RewardManager::Instance()->OnRewarded.Add(note);
    TransactionManager::Instance()->OnTraded.Add(note);

    EXPECT_TRUE(TransactionManager::Instance()->Trading(
        "", {.paymentInfos = {CashLine(100)}, .rewardInfos = {KeyLine(1)}}, true));
    EXPECT_EQ(std::pair(Cash(), Keys()), std::pair(0L, 4L));
    // The order is part of the check: the balance changes before the purchase is announced, the
    // items arrive before the reward is, and the trade comes last. A level puts its own prefix
    // before the source it hands down.
    EXPECT_THAT(sources, testing::ElementsAre("Payment_Trading_Undentity", "Trading_Undentity",
                                              "Reward_Trading_Undentity", "Trading_Undentity", "Undentity"));
}

}  // namespace
}  // namespace GameCores
