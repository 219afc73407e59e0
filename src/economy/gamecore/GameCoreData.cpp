/*
 * Describes, finds and resets the record that keeps other managers' records by key, and patches it
 * from a fallback copy.
 */
#include "economy/gamecore/GameCoreData.h"

#include "economy/gamecore/GameCoreManager.h"

namespace MySystem::GameCoreSys {

void GameCoreData::Describe(Type<GameCoreData>& type) {
    type.Base<IData>().Field("CoreDatas", &GameCoreData::coreDatas);
}

Ref<GameCoreData> GameCoreData::Instance() {
    return DataOf<GameCoreManager>();
}

void GameCoreData::Initialize() {
    coreDatas = {};
    IData::Initialize();
}

}  // namespace MySystem::GameCoreSys

namespace MySystem::GameCoreSys {

void GameCoreData::TakeFallback(const std::shared_ptr<IData>& other) {
    // The cast gives null for a null pointer or another type of record, and then nothing changes.
    if (const auto* copy = dynamic_cast<const GameCoreData*>(other.get())) coreDatas.TakeFallback(copy->coreDatas);
}

}  // namespace MySystem::GameCoreSys
