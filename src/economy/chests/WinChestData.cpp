/*
 * Describes and resets the two chest counters, and reaches their instance through WinChestManager,
 * the controller that they belong to.
 */
#include "economy/chests/WinChestData.h"

#include "economy/chests/WinChestManager.h"

namespace GameCores::WinChestSys {

void WinChestData::Describe(Type<WinChestData>& type) {
    type.Base<IData>().Field("ShowCount", &WinChestData::showCount).Field("OpenCount", &WinChestData::openCount);
}

Ref<WinChestData> WinChestData::Instance() {
    return DataOf<WinChestManager>();
}

void WinChestData::Initialize() {
    showCount = 0;
    openCount = 0;
    IData::Initialize();
}

}  // namespace GameCores::WinChestSys
