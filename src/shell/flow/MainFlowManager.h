#pragma once

#include <optional>
#include <typeindex>

#include "combat/gameplay/GamePlayReporter.h"
#include "elements/audio/AudioSoundReference.h"
#include "framework/core/ASingleton.h"

namespace GameFlows::MainFlow {

using GamePlays::AGamePlayData;
using GamePlays::GamePlayReporter;
using GamePlays::IGamePlayController;

/// Conducts the main scene: starts it, binds one game mode at a time, carries each step of a level's life cycle from
/// the menus to that mode while counting it, and settles the level when it ends.
///
/// A level index or a virtual index of -1 means the next one that the player has not won. With `fallbackDefault`, the
/// level game stands in for a mode that is missing.
class MainFlowManager : public ASingleton<MainFlowManager>, public GamePlays::IGamePlayBehaviour {
public:
    static void Describe(Type<MainFlowManager>& type);

    static Ref<IGamePlayController> DefaultGamePlayController();
    static Ref<IGamePlayController> CurrentGamePlayController();
    static Ref<GamePlayReporter> CurrentLevelReporter();

    /// Starts the game core and the panels, creates the first level and opens the home menu.
    void Initialize() override { Start(TInitialize()); }
    /// For the loading screen to call as it goes.
    void LoadSceneCompleted();

    // Binding a game mode

    bool CreateGamePlay(Ref<IGamePlayController> gamePlayController, bool fallbackDefault);
    bool CreateGamePlay(std::type_index type, bool fallbackDefault);
    template <class T>
    bool CreateGamePlay(bool fallbackDefault) {
        return CreateGamePlay(typeid(T), fallbackDefault);
    }
    void RemoveGamePlay();

    void CreateLevelReporter();
    void RemoveLevelReporter();
    void ResetLevelReporter() {}

    template <class T = AGamePlayData>
    static Ref<T> GetCurrentGamePlayData(bool fallbackDefault) {
        const Ref<IGamePlayController> mode = OrDefault(CurrentGamePlayController(), fallbackDefault);
        return mode ? mode->GetData<T>() : nullptr;
    }
    template <class T>
    static bool TryGetCurrentGamePlayData(Ref<T>& data, bool fallbackDefault) {
        return bool(data = GetCurrentGamePlayData<T>(fallbackDefault));
    }

    // Creating a level

    bool CreateLevel(int levelIndex) override;
    Task<bool> CreateLevelAsync(int levelIndex) override;
    /// Chooses a level that exists and can be played, binds its mode and creates it.
    Task<bool> CreateLevelSafety(Ref<IGamePlayController> gamePlayController, int levelIndex, int virtualLevelIndex,
                                 bool fallbackDefault);
    /// The same on the way to the home menu, which does not wait for the level.
    bool SwitchToMenuHome_CreateLevel(Ref<IGamePlayController> gamePlayController, int levelIndex,
                                      int virtualLevelIndex, bool fallbackDefault);
    bool SwitchToMenuHome_CreateLevel(int levelIndex, int virtualLevelIndex, bool fallbackDefault);
    template <class T>
    bool SwitchToMenuHome_CreateLevel(int levelIndex, int virtualLevelIndex, bool fallbackDefault) {
        const Ref<IGamePlayController> mode = FindGamePlay(typeid(T));
        return (mode || fallbackDefault) &&
               SwitchToMenuHome_CreateLevel(mode, levelIndex, virtualLevelIndex, fallbackDefault);
    }
    bool CanStartLevel() const;
    /// The last level to be created could not be, as when its template is broken, so there is nothing to start. False
    /// while one is being created.
    bool HasFailedToCreateLevel() const { return hasFailedToCreateLevel; }

    // The life cycle

    void RemoveLevel() override;
    void StartLevel() override;
    /// Does nothing once the level is over.
    void PauseLevel() override;
    void ResumeLevel() override;
    void ReplayLevel() override;
    void BreakLevel() override;
    void ReviveLevel() override;
    /// Only the first end of a level counts.
    void WinLevel() override;
    void LoseLevel() override;
    static bool IsLevelOver();

    void BGM_Main();
    void BGM_Play();

    /// The multiple of a win's reward that an ad pays: any whole number from the lowest to the highest, both included.
    int DrawBonus() const;

private:
    void OnFirstFrame() override { Initialize(); }
    Task<> TInitialize();

    static Ref<IGamePlayController> OrDefault(Ref<IGamePlayController> mode, bool fallbackDefault);
    static Ref<IGamePlayController> FindGamePlay(std::type_index type);

    void BeginCreation();
    bool EndCreation(bool isCreated);
    /// Counts the change, sets the report's state, sets the time scale and passes `step`, if any, on to the mode.
    void Advance(GamePlays::GamePlayChangeType change, GamePlays::GamePlayReporterState state,
                 void (IGamePlayBehaviour::*step)());
    void EndLevel(GamePlays::GamePlayChangeType change, GamePlays::GamePlayReporterEndState endState);
    Task<> TEndLevel(GamePlays::GamePlayReporterEndState endState);
    void RxWinLevel();
    void RxLoseLevel();

    /// The music of the menus and of a level.
    GameElementSys::AudioSys::LightweightSys::AudioSoundReference mainASR, playASR;
    /// Real seconds from the deciding blow to the end-of-level screen.
    float endingSeconds = 2;
    int winCash = 100;
    /// Paid besides in the level game, until all its levels have been won.
    int newLevelCash = 200;
    int lowestBonus = 2, highestBonus = 4;

    Job rxEndingLevel;
    bool hasFailedToCreateLevel = false;
};

}  // namespace GameFlows::MainFlow
