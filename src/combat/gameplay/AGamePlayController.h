/*
 * Gives a game mode its registration, its stored progress and its win and lose events, with level
 * steps that a concrete mode can override. Enabling the component adds it to the manager, and
 * disabling it takes it out again. The record is fetched from and stored in `GamePlaysData` under
 * the mode's key. The default creation steps reset the progress and report that no level was
 * built.
 */
#pragma once

#include "combat/gameplay/GamePlayManager.h"
#include "combat/gameplay/IGamePlayController.h"
#include "framework/data/AIngredientDataManager.h"

namespace GamePlays {

/// The game mode `T1`, whose record `T2` is kept among the game modes' records under `T1::key`. It registers itself
/// with the `GamePlayManager`, which initialises it. By default it has no levels.
template <class T1, class T2>
class AGamePlayController : public AIngredientDataManager<T1, T2>, public IGamePlayController {
public:
    static void Describe(Type<AGamePlayController>& type) {
        type.Field("onWinEvent", &AGamePlayController::onWinEvent)
            .Field("onLoseEvent", &AGamePlayController::onLoseEvent);
    }

    SafeFloat ProgressPercent() const override { return progressPercent; }
    void SetProgressPercent(SafeFloat value) override { progressPercent = value; }
    Event<>& OnWinEvent() override { return onWinEvent; }
    Event<>& OnLoseEvent() override { return onLoseEvent; }

    bool CreateLevel(int) override {
        progressPercent = 0;
        return false;
    }
    Task<bool> CreateLevelAsync(int) override {
        progressPercent = 0;
        // Progress is reset before the wait, so nobody reads the old level's value during it.
        co_await NextFrame();
        co_return false;
    }
    void RemoveLevel() override { progressPercent = 0; }
    bool CanStartLevel() const override { return false; }
    void WinLevel() override { onWinEvent.Raise(); }
    void LoseLevel() override { onLoseEvent.Raise(); }

protected:
    std::shared_ptr<T2> ReferenceData() const override {
        // The lookup uses the static key of the concrete mode, so two modes with one key would
        // share a record.
        return GamePlaysData::Instance()->GetIngredientGamePlayData<T2>(T1::key);
    }
    void SetReferenceData(std::shared_ptr<T2> record) override {
        GamePlaysData::Instance()->SetIngredientGamePlayData(T1::key, std::move(record));
    }

    void OnEnable() override { Register(); }
    /// For a manager that was created later.
    void OnFirstFrame() override { Register(); }
    void OnDisable() override {
        // The manager may already be gone when the scene is torn down.
        if (const auto manager = GamePlayManager::Instance()) manager->RemoveGameplayController(this);
    }

    SafeFloat progressPercent;
    Event<> onWinEvent, onLoseEvent;

private:
    Ref<AGamePlayData> Record() const override { return this->Data(); }

    // Safe to call twice, from OnEnable and again from OnFirstFrame, because the manager ignores a
    // mode that it already lists.
    void Register() {
        if (const auto manager = GamePlayManager::Instance()) manager->AddGamePlayController(this);
    }
};

}  // namespace GamePlays
