#include "economy/foundation/GameFoundationData.h"

#include "economy/foundation/GameFoundationManager.h"

namespace MySystem::GameCoreSys::GameFoundation {

namespace {

/// A part that is damaged is logged and left empty, and does not take the other with it.
template <class Part>
void DescribePart(Type<GameFoundationData>& type, const char* name, std::shared_ptr<Part> GameFoundationData::*part) {
    type.Property(
        name, [part](const GameFoundationData& data) { return ToJson(data.*part); },
        [part, name](GameFoundationData& data, const Json& json) {
            Guarded([&] { FromJson(data.*part, json, name, Reader::Rules::Record); });
        });
}

}  // namespace

void GameFoundationData::Describe(Type<GameFoundationData>& type) {
    type.Base<IData>();
    DescribePart(type, "WalletData", &GameFoundationData::walletData);
    DescribePart(type, "InventoryData", &GameFoundationData::inventoryData);
}

Ref<GameFoundationData> GameFoundationData::Instance() {
    return DataOf<GameFoundationManager>();
}

void GameFoundationData::Initialize() {
    walletData = nullptr;
    inventoryData = nullptr;
    IData::Initialize();
}

}  // namespace MySystem::GameCoreSys::GameFoundation
