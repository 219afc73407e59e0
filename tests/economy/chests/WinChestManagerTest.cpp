/*
 * Checks the order in which win chests give out their amounts, and what an index outside the three
 * yields.
 */
#include "economy/EconomyTest.h"
#include "economy/chests/WinChestManager.h"

namespace GameCores::WinChestSys {
namespace {

using WinChests = EconomyTest;

TEST_F(WinChests, TheCurvePicksAmongTheClosedOnesWithHalvesToEven) {
    const std::pair<float, const char*> cases[] = {
        {-1, "50 100 300 0 "},    {0.25f, "50 100 300 0 "}, {0.5f, "100 50 300 0 "},
        {0.75f, "300 100 50 0 "}, {2, "300 100 50 0 "},
    };
    // The results fit rate × (closed chests - 1), with the rate held to 0..1. At 0.75, 1.5 rounds
    // to 2 and opens 300, then 0.75 rounds to 1 and opens 100.
    for (const auto& [rate, expected] : cases) {
        game.Relaunch();
        Start(fmt::format(R"({{"Win chests": {{"WinChestManager": {{"rewardRateAC": {}}}}}}})", rate));
        WinChestManager& chests = *WinChestManager::Instance();
        EXPECT_EQ(chests.GetChest(2).GetName(), "Cash - 0");
        chests.Setup(0, 0);
        EXPECT_EQ(chests.GetChest(7).amount, 300);
        EXPECT_EQ(chests.GetChest(-1).amount, 50);
        std::string opened;
        for (int i = 0; i < 4; ++i) opened += chests.OpenChest().amount.ToString() + " ";
        EXPECT_EQ(opened, expected) << rate;
        // The fourth opening finds no closed chest: it yields 0 and isn't counted.
        EXPECT_EQ(WinChestData::Instance()->openCount, 3);
    }
}

TEST_F(WinChests, AChestOutsideTheThreeIsWorthTheFirst) {
    Start("{}");
    const WinChestManager& chests = *WinChestManager::Instance();
    std::string amounts;
    for (const int index : {-1, 0, 1, 2, 3}) amounts += chests.CreateChest(index, 0, 0).amount.ToString() + " ";
    EXPECT_EQ(amounts, "50 50 100 300 50 ");
}

}  // namespace
}  // namespace GameCores::WinChestSys
