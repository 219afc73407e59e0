#pragma once

#include <functional>
#include <string>

#include "framework/core/ADontDestroySingleton.h"
#include "framework/core/IActivable.h"

namespace Engine {
class CanvasGroup;
class UiSlider;
class UiText;
}  // namespace Engine

namespace MySystem {

enum class LoaderState { None, LoadSceneData, PreActiveScene, ActiveScene, PreComplete, Complete };

/// The loading screen. It loads one scene at a time, in stages that each fill a part of its bar, and holds before the
/// scene's activation and before its own end until the caller allows them.
class GameLoaderManager : public ADontDestroySingleton<GameLoaderManager>, public IActivable {
public:
    /// Each may be left out. A progress of 0..1 takes the place of a timed filler, and a missing condition holds.
    struct Stages {
        std::function<float()> preActiveScenesProgress;
        std::function<bool()> canActiveScenes;
        std::function<float()> preCompleteProgress;
        std::function<bool()> canComplete;
    };

    static void Describe(Type<GameLoaderManager>& type);

    void Initialize() override {}

    // Both wait for a running load to end. A failure is logged and stays on the screen, and the loader is idle again.
    Task<> TLoadScenes_AssetAddress(std::string key, Stages stages, std::function<void()> OnCompleted = {});
    Task<> TLoadScenes(int sceneIndex, Stages stages);

    LoaderState GetLoaderState() const { return loaderState; }
    /// Of the scene's own load, 0..1.
    float ScenesProgress() const { return scenesProgress; }
    /// Where the bar is heading, 0..1.
    float LoaderProgress() const { return loaderProgress; }

    bool Active() const override { return Owner().IsActiveSelf(); }
    void SetActive(bool value) override { Owner().SetActive(value); }
    void Activate() override;
    void Deactive() override;
    /// Fades out for that many seconds first.
    void Deactive(float duraction);

    /// For the button that a failed load shows, since nothing else on the screen is then of any use.
    void OnClick_QuitBt();

private:
    /// How the stages share the bar.
    struct Weights {
        float stage, afterActivation, beforeCompletion;
    };

    void LateAwake() override;

    Task<> TLoad(std::string key, Stages stages, Weights weights, std::function<void()> OnCompleted);
    Task<> TRunStages(std::string key, Stages stages, Weights weights, double startTime);
    /// Fills one stage of the bar, from `progress` or else from a countdown.
    Task<> TFill(std::function<float()> progress, float seconds, bool isLate, float stagesDone, float weight);
    Task<> THold(std::function<bool()> mayGoOn);
    Task<> TShow(float progress);
    void ShowFailure(const std::exception& error);

    Ref<CanvasGroup> canvasGroup;
    Ref<UiSlider> progressSlider;
    Ref<UiText> progressTMP;
    /// Says that the game is loading, or that it has failed to.
    Ref<UiText> statusTMP;
    /// Shown once a load has failed: what the player can do about it, and a button to quit.
    Ref<SceneObject> failureObj;

    LoaderState loaderState = LoaderState::None;
    float scenesProgress = 0, loaderProgress = 0;
    Job fade;
};

}  // namespace MySystem
