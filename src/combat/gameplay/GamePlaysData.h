#pragma once

#include "framework/data/IData.h"
#include "framework/data/KeyedRecords.h"

namespace GamePlays {

/// The records of all game modes, each under its mode's key.
class GamePlaysData : public IData {
public:
    static void Describe(Type<GamePlaysData>& type) {
        type.Base<IData>().Field("GamePlayDatas", &GamePlaysData::gamePlayDatas);
    }
    static Ref<GamePlaysData> Instance();

    void TakeFallback(const std::shared_ptr<IData>& other) override {
        if (const auto* copy = dynamic_cast<const GamePlaysData*>(other.get()))
            gamePlayDatas.TakeFallback(copy->gamePlayDatas);
    }
    bool HasLostPart() const override { return gamePlayDatas.IsPartLost(); }

    /// Null when there is none, and for one that cannot be read as a `T`, which is logged.
    template <class T>
    std::shared_ptr<T> GetIngredientGamePlayData(const std::string& key) {
        return gamePlayDatas.Get<T>(key);
    }
    template <class T>
    bool TryGetIngredientGamePlayData(const std::string& key, std::shared_ptr<T>& data) {
        return bool(data = GetIngredientGamePlayData<T>(key));
    }
    template <class T>
    void SetIngredientGamePlayData(const std::string& key, std::shared_ptr<T> data) {
        gamePlayDatas.Set(key, std::move(data));
    }

private:
    KeyedRecords gamePlayDatas;
};

}  // namespace GamePlays
