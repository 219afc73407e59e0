#pragma once

#include "combat/gameplay/AGamePlayData.h"
#include "combat/gameplay/IGamePlayBehaviour.h"
#include "framework/core/IInitializable.h"

namespace GamePlays {

/// A game mode: it builds, runs and removes one level of its kind at a time, and keeps the player's progress.
class IGamePlayController : public IGamePlayBehaviour, public virtual IInitializable {
public:
    /// Empty when the mode has no record yet, or one of another type.
    template <class T = AGamePlayData>
    Ref<T> GetData() const {
        return Record().template As<T>();
    }
    template <class T>
    bool TryGetData(Ref<T>& data) const {
        return bool(data = GetData<T>());
    }

    /// Of the running level, 0..1.
    virtual SafeFloat ProgressPercent() const = 0;
    virtual void SetProgressPercent(SafeFloat value) = 0;
    /// Either may be raised more than once for one level.
    virtual Event<>& OnWinEvent() = 0;
    virtual Event<>& OnLoseEvent() = 0;

    /// There is such a level.
    virtual bool IsAvailableLevelIndex(int levelIndex) const = 0;
    /// The player has got that far.
    virtual bool IsPlayableLevelIndex(int levelIndex) const = 0;
    /// The level to play once all have been won.
    virtual int GetCompletedLevelIndex(int levelIndex, int virtualLevelIndex) const = 0;
    virtual bool CanStartLevel() const = 0;

private:
    virtual Ref<AGamePlayData> Record() const = 0;
};

}  // namespace GamePlays
