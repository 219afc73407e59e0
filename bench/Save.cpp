#include <benchmark/benchmark.h>

#include "Launch.h"
#include "economy/wallet/WalletData.h"
#include "shell/app/GameManager.h"
#include "shell/settings/SettingData.h"

namespace Bench {
namespace {

using namespace GameCoreSys::GameFoundation;

/// Both files and their backups. The processor's time is the work; the rest is waiting for the disk to sync.
void Save(benchmark::State& state) {
    const Launch game;
    for (auto _ : state) {
        // A backup that has not changed would not be written.
        ++SettingSys::SettingData::Instance()->game_ActiveCount;
        WalletData::Instance()->TryIncreaseWalletBalanceValue("bench", CurrencyName::Cash, 1, true);
        GameManager::SaveData();
    }
}

BENCHMARK(Save);

}  // namespace
}  // namespace Bench
