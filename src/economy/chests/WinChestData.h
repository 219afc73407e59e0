/*
 * Holds the running counts of chests offered and opened, which WinChestManager raises.
 */
#pragma once

#include "economy/foundation/Identities.h"
#include "framework/data/IData.h"
#include "framework/safevalue/SafeValue.h"

namespace GameCores::WinChestSys {

class WinChestData : public IData {
public:
    static void Describe(Type<WinChestData>& type);
    static Ref<WinChestData> Instance();

    void Initialize() override;

    /// How often chests were offered.
    SafeInt showCount;
    // Goes up by one for each chest drawn; a draw with none left does not count.
    SafeInt openCount;
};

}  // namespace GameCores::WinChestSys
