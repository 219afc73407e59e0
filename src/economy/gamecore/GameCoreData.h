#pragma once

#include "framework/data/KeyedRecords.h"

namespace MySystem::GameCoreSys {

/// The save file "GameCoreData": the records of the game modes, the economy, the chests and the skills, each under its
/// manager's key.
class GameCoreData : public IData {
public:
    static void Describe(Type<GameCoreData>& type);
    static Ref<GameCoreData> Instance();

    void Initialize() override;
    void TakeFallback(const std::shared_ptr<IData>& other) override;
    bool HasLostPart() const override { return coreDatas.IsPartLost(); }

    /// Empty for a missing key, and for an entry that cannot be a `T`, which is logged.
    template <class T>
    std::shared_ptr<T> GetIngredientCoreData(const std::string& key) {
        return coreDatas.Get<T>(key);
    }

    template <class T>
    bool TryGetIngredientCoreData(const std::string& key, std::shared_ptr<T>& record) {
        record = coreDatas.Get<T>(key);
        return record != nullptr;
    }

    template <class T>
    void SetIngredientCoreData(const std::string& key, std::shared_ptr<T> record) {
        coreDatas.Set(key, std::move(record));
    }

private:
    KeyedRecords coreDatas;
};

}  // namespace MySystem::GameCoreSys
