#pragma once

#include "economy/gamecore/GameCoreData.h"
#include "economy/gamecore/IGameCoreController.h"
#include "framework/data/AIngredientDataManager.h"

namespace MySystem::GameCoreSys {

/// The manager `T1` of a record `T2` that the game-core record keeps under the text `T1::key`.
template <class T1, class T2>
class AGameCoreController : public AIngredientDataManager<T1, T2>, public Interface::IGameCoreController {
protected:
    std::shared_ptr<T2> ReferenceData() const override {
        return GameCoreData::Instance()->GetIngredientCoreData<T2>(T1::key);
    }
    void SetReferenceData(std::shared_ptr<T2> record) override {
        GameCoreData::Instance()->SetIngredientCoreData(T1::key, std::move(record));
    }
};

}  // namespace MySystem::GameCoreSys
