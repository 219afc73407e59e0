/*
 * Checks that the whole economy survives being saved and loaded: after a plain restart, from an
 * older file, and from a damaged one with and without a backup. The tests change wallet,
 * inventory, skills and chests through their managers, or write a save by hand, then start the
 * game again and compare what it holds. They also pin the names and order of the saved members,
 * which existing saves depend on. A last test starts the game without a catalog.
 */
#include "economy/EconomyTest.h"
#include "economy/chests/WinChestManager.h"
#include "economy/exchange/PaymentManager.h"
#include "economy/exchange/RewardManager.h"
#include "economy/skills/SkillManager.h"
#include "engine/data/Deflate.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "framework/data/Base64.h"
#include "support/game/MemberNames.h"

namespace GameCores {
namespace {

using namespace SkillSys;
using namespace WinChestSys;
using testing::HasSubstr;

struct GameCore : EconomyTest {
    // Saves first, so the result reflects the present state; the call therefore also replaces the
    // file on disk.
    Json Saved() {
        GameManager::SaveData();
        return Json::Parse(game.ReadSave("GameCoreData")).At("CoreDatas");
    }
};

TEST_F(GameCore, EverythingIsAsItWasLeftAfterARestart) {
    Start();
    RewardManager::Instance()->Reward("Win", true, {{CurrencyName::Cash, 300}, {ItemIdentity("Rush"), 2}});
    std::shared_ptr<SkillInfoAsset> dodge;
    ASSERT_TRUE(SkillManager::Instance()->TryGetRecommendSkill(0, dodge));
    ASSERT_TRUE(PaymentManager::Instance()->Purchase("Skill", true, true, {dodge->cost}));
    SkillManager::Instance()->OpenSkill(*dodge);
    SkillsData::Instance()->TrySetSkillSlot(2, *dodge);
    // An emptied slot must be saved as such, which the last check of this test looks for: it is
    // written with a null name and zero ids, not left out.
    SkillsData::Instance()->TrySetSkillSlot(0, {});
    WinChestManager::Instance()->Setup(0, 0);
    for (int i = 0; i < 3; ++i)
        RewardManager::Instance()->Reward("Win Chest", true, {WinChestManager::Instance()->OpenChest()});
    const int64_t cash = Cash();

    Restart();
    // Starts at a value that is no slot, so the 2 below must come from the search.
    int slot = -1;
    EXPECT_EQ(Cash(), cash);
    EXPECT_TRUE(SkillsData::Instance()->TryGetSlotSkill("Dodge", slot));
    EXPECT_EQ(slot, 2);
    EXPECT_FALSE(SkillManager::Instance()->IsRecommendSkill("Dodge"));
    EXPECT_EQ(InventoryData::Instance()->GetQuantity("Rush"), 2);
    EXPECT_EQ(WinChestData::Instance()->showCount, 1);
    EXPECT_EQ(WinChestData::Instance()->openCount, 3);

    const Json saved = Saved();
    const Json& wallet = saved.At("GameFoundation").At("WalletData");
    const Json& inventory = saved.At("GameFoundation").At("InventoryData");
    // Balances are keyed by the currency's id as text; this one is Cash.
    const Json& balance = wallet.At("WalletBalanceDatas").At("-1919693263");
    EXPECT_EQ(MemberNames(saved), "GameFoundation WinChest Skills");
    // The balances are written under two names that differ in the case of the first letter, so a
    // reader that ignored case would mix them up.
    EXPECT_EQ(MemberNames(wallet), "walletBalanceDatas IsInitialized Version WalletBalanceDatas");
    EXPECT_EQ(MemberNames(balance), "IsInitialized CurrencyName Id Balance DisplayedBalance");
    EXPECT_EQ(MemberNames(balance.At("Balance")),
              "isInitialized value value_EncodeInteger value_EncodeFractional protectionKey IsInitialized Value");
    EXPECT_EQ(MemberNames(inventory),
              "OnItemCreated OnItemDeleted OnIncreaseItemQuantity OnDecreaseItemQuantity OnUpdateDisplayItemQuantity "
              "IsInitialized Version ItemDatas");
    EXPECT_EQ(MemberNames(inventory.At("ItemDatas").AsObject().begin()->second),
              "IsInitialized ItemName ItemId InstanceId CollectedTime_Ticks Quantity MutableProperties Id");
    EXPECT_EQ(saved.At("Skills").At("SkillSlots").At("0"), Json::Parse(R"({"ItemName": null, "ItemId": 0, "Id": 0})"));
}

TEST_F(GameCore, AnOlderFileLoadsAndKeepsWhatNobodyReads) {
    const std::string unknown = R"({"Pets": [1.5, 9223372036854775807, null, {"b": "é", "a": true}]})";
    // The two balance maps disagree on purpose. Cash must come from "WalletBalanceDatas", not be
    // the 1 in the other map, while currency 5 stands only in "walletBalanceDatas" and must still
    // load. Inside a balance, "Value" counts and the encoded fields around it are ignored.
    game.WriteSave("GameCoreData", R"({"IsInitialized": true, "Version": "0.3.1", "CoreDatas": {
        "Future": )" + unknown + R"(,
        "GameFoundation": {"IsInitialized": true, "Version": "0.3.1", "InventoryData": null, "WalletData": {
            "walletBalanceDatas": {"-1919693263": {"IsInitialized": true, "Balance": {"Value": 1}},
                                   "5": {"IsInitialized": true, "CurrencyName": "Retired", "Id": 5, "Balance": {"Value": 9}}},
            "IsInitialized": true, "Version": "0.3.1",
            "WalletBalanceDatas": {"-1919693263": {"IsInitialized": true, "CurrencyName": "Cash", "Id": -1919693263,
                "Balance": {"isInitialized": true, "value": 7, "value_EncodeInteger": 999, "value_EncodeFractional": -4,
                            "protectionKey": 12, "IsInitialized": true, "Value": 9007199254740993},
                "DisplayedBalance": 3}}}},
        "Skills": {"IsInitialized": true, "Version": "0.3.1", "SkillDatas": {"-1530338207": {
            "IsOpened": {"value_Encode": -1, "protectionKey": 1, "IsInitialized": true, "Value": true},
            "Level": {"Value": 1}, "Id": -1530338207, "Name": "Dodge"}}}}})");
    Start();
    // This is 2^53 + 1, which a double can't hold, so a balance that passed through one would come
    // back 1 lower.
    EXPECT_EQ(Cash(), 9007199254740993);
    EXPECT_EQ(WalletData::Instance()->GetBalance(5), 9);
    EXPECT_TRUE(SkillManager::Instance()->IsRecommendSkill("Web Shot"));
    // The entry nobody reads is written back unchanged, including its largest 64-bit integer and
    // its accented letter, while the version of a known entry moves up to the current one.
    EXPECT_EQ(Saved().At("Future"), Json::Parse(unknown));
    EXPECT_EQ(Saved().At("Skills").At("Version"), Host::Current().version);
    EXPECT_EQ(game.TakeErrors(), "");
}

// A file with no digest, as the game wrote before it kept them: a damaged entry comes from the backup, and with no
// backup it starts afresh by itself, the file being kept first.
TEST_F(GameCore, ADamagedEntryIsTakenFromTheBackupOrStartsAfreshByItself) {
    Start();
    RewardManager::Instance()->Reward("Win", true, {{CurrencyName::Cash, 300}});
    WinChestManager::Instance()->Setup(0, 0);
    const int64_t cash = Cash();
    GameManager::SaveData();
    // Both copies as the game wrote them then, with no seal.
    Json file = Json::Parse(game.ReadSave("GameCoreData"));
    file.AsObject().Remove("SaveNumber"), file.AsObject().Remove("SaveDigest");
    // The backup is made before the damage below, so it holds the good state. It is kept in the
    // preferences, as compressed text in Base64.
    Preferences::SetString("GameCoreData.backup", Base64::Encode(Deflate::Compress(file.ToText())));
    // Three kinds of damage: a number where an object belongs, a string where an object belongs,
    // and a member missing because its name is misspelt.
    file["CoreDatas"]["Skills"]["SkillDatas"] = 5;
    file["CoreDatas"]["GameFoundation"]["InventoryData"] = "lost";
    file["CoreDatas"]["WinChest"]["ShowCoumt"] = file["CoreDatas"]["WinChest"]["ShowCount"];
    file["CoreDatas"]["WinChest"].AsObject().Remove("ShowCount");

    for (const bool hasBackup : {true, false}) {
        // The file is written anew in each round, so both start from the same damage. The round
        // with the backup comes first, so a set-aside folder found there can't stem from the
        // other.
        game.WriteSave("GameCoreData", file.ToText());
        if (!hasBackup) Preferences::Remove("GameCoreData.backup");
        game.Relaunch();
        Start();
        // The wallet itself is intact, but it shares the "GameFoundation" entry with the broken
        // inventory. Without a backup the whole entry starts afresh, and the cash goes with it.
        EXPECT_EQ(Cash() == cash, hasBackup);
        EXPECT_EQ(WinChestData::Instance()->showCount, hasBackup ? 1 : 0);
        // No skill was opened before the save, so this holds for the backup and for a fresh start
        // alike.
        EXPECT_TRUE(SkillManager::Instance()->IsRecommendSkill("Dodge"));
        EXPECT_EQ(Files::Exists(game.DataFolder() / "set-aside"), !hasBackup);
        EXPECT_THAT(game.TakeErrors(), testing::AllOf(HasSubstr("SkillDatas"), HasSubstr("InventoryData")));
    }

    // Asking for an entry as the wrong type gives null and an error, not a misread object.
    EXPECT_FALSE(GameCoreSys::GameCoreData::Instance()->GetIngredientCoreData<WinChestData>("Skills"));
    EXPECT_THAT(game.TakeErrors(), HasSubstr("holds no WinChestData"));
}

TEST_F(GameCore, WithoutACatalogTheEconomyRefusesEverything) {
    Start(R"({"Economy": {"GameFoundationManager": {"catalog": null}}})");
    // Even an unchecked purchase with no costs is refused. The chests still initialize, so the
    // lack of a catalog doesn't stop the rest of the game core.
    EXPECT_FALSE(PaymentManager::Instance()->Purchase("Skill", false, true, {}));
    EXPECT_FALSE(RewardManager::Instance()->Reward("Win", true, {{CurrencyName::Cash, 1}}));
    EXPECT_TRUE(WinChestManager::Instance()->IsInitialized());
    EXPECT_THAT(game.TakeErrors(), HasSubstr("catalog == null\nThe economy has not started"));
}

}  // namespace
}  // namespace GameCores
