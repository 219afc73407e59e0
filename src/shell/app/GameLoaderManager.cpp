/*
 * Runs one scene load at a time behind a full-screen bar and hides the screen once the scene is
 * ready. Both public load calls end in TLoad, which queues on loaderState, shows the screen and
 * hands the work to TRunStages. There the bar passes through scene data, a first filler,
 * activation and a second filler, with a hold after each filler. The fillers, the holds and the
 * loops that poll the scene wait through TShow, which alone moves the bar. An exception from the
 * stages ends in ShowFailure, which leaves the screen up.
 */
#include "shell/app/GameLoaderManager.h"

#include "engine/Application.h"
#include "engine/async/Tween.h"
#include "engine/data/Reader.h"
#include "engine/input/InputActions.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "shell/app/GameManager.h"

namespace MySystem {

namespace {

/// The countdowns of the two fillers, and the seconds since the start of the load after which each runs twice as fast.
constexpr float preActiveSceneTime = 1, targetLoadSceneTime = 2;
constexpr float preCompleteTime = 1.5f, targetActiveSceneTime = 5;
/// Milliseconds that each move of the bar takes.
constexpr int uiUpdateTime = 50;
/// The progress of a scene that is built and waits for its activation.
constexpr float built = 0.9f;

}  // namespace

void GameLoaderManager::Describe(Type<GameLoaderManager>& type) {
    type.Field("canvasGroup", &GameLoaderManager::canvasGroup)
        .Field("progressSlider", &GameLoaderManager::progressSlider)
        .Field("progressTMP", &GameLoaderManager::progressTMP)
        .Field("statusTMP", &GameLoaderManager::statusTMP)
        .Field("failureObj", &GameLoaderManager::failureObj)
        .Method("OnClick_QuitBt", &GameLoaderManager::OnClick_QuitBt);
}

void GameLoaderManager::LateAwake() {
    Deactive();
    isInitialized = true;
}

void GameLoaderManager::Activate() {
    SetActive(true);
    // A fade still running would go on lowering alpha and, at its end, hide the screen that this
    // call has just shown.
    fade.Cancel();
    canvasGroup->alpha = 1;
    canvasGroup->Owner().SetActive(true);
    progressSlider->Owner().SetActive(true);
    if (failureObj) failureObj->SetActive(false);
}

void GameLoaderManager::Deactive() {
    SetActive(false);
    canvasGroup->Owner().SetActive(false);
    canvasGroup->alpha = 0;
}

void GameLoaderManager::Deactive(float duraction) {
    fade.Cancel();
    fade = TweenValue(*this, canvasGroup->alpha, 0, {.duration = duraction, .onComplete = [this] { Deactive(); }},
                      [this](float alpha) { canvasGroup->alpha = alpha; });
}

Task<> GameLoaderManager::TLoadScenes_AssetAddress(std::string key, Stages stages, std::function<void()> OnCompleted) {
    return TLoad(std::move(key), std::move(stages), {0.25f, 0.75f, 1}, std::move(OnCompleted));
}

Task<> GameLoaderManager::TLoadScenes(int sceneIndex, Stages stages) {
    co_await TLoad(Scenes::KeyOf(sceneIndex), std::move(stages), {0.33f, 0.66f, 0.99f}, {});
}

Task<> GameLoaderManager::TLoad(std::string key, Stages stages, Weights weights, std::function<void()> OnCompleted) {
    co_await Until([this] { return loaderState == LoaderState::None; });
    // Taken before the first wait, so that two loads asked for in one frame cannot both begin.
    loaderState = LoaderState::LoadSceneData;
    double startTime = 0;
    try {
        Activate();
        statusTMP->SetText("Loading…");
        co_await TShow(0);
        startTime = Time::Unscaled();
        Log::Info("TLoadScenes startLoadTime: {:.3f}", startTime);
        co_await TRunStages(std::move(key), std::move(stages), weights, startTime);
    } catch (const std::exception& error) {
        // The state is freed before the failure is shown, so a load waiting at the top can take
        // its turn; its Activate then hides failureObj and brings the bar back.
        loaderState = LoaderState::None;
        ShowFailure(error);
        co_return;
    }

    try {
        // The callback runs while the state is still Complete, so a load that it asks for waits
        // until this one has finished.
        if (OnCompleted) OnCompleted();
    } catch (const std::exception&) {
        // The scene is there, whatever became of its welcome.
    }
    Log::Info("TLoadScenes completeTime: {:.3f}", Time::Unscaled() - startTime);
    loaderState = LoaderState::None;
    Deactive();
}

void GameLoaderManager::ShowFailure(const std::exception& error) {
    // Broken content is not a fault of the code: its text names the file and the place, and the player is told.
    dynamic_cast<const ReadError*>(&error) ? Log::Error("{}", error.what()) : Log::Exception(error);
    statusTMP->SetText("Loading failed");
    if (!failureObj) return;
    // In place of a bar that would go no further.
    progressSlider->Owner().SetActive(false);
    failureObj->SetActive(true);
    // The menus, which would otherwise have let the keys reach the button, may be what failed to load.
    const Ref<Canvas> canvas = canvasGroup->Owner().GetComponent<Canvas>();
    if (InputActionMap* keys = canvas && canvas->actions ? canvas->actions->FindMap("UI") : nullptr) keys->Enable();
}

void GameLoaderManager::OnClick_QuitBt() {
    // QuitGame reads the instance without a check, so it is called only when there is one; it also
    // saves first.
    GameManager::Instance() ? GameManager::QuitGame() : Application::Current().Quit();
}

// With weights of 0.25, 0.75 and 1, the scene's data brings the bar to 0.9 * 0.25 = 0.225, the
// first filler to about 0.475 and the step after it to 0.5. Activation moves it to 0.75, and the
// second filler runs from there to 1.
Task<> GameLoaderManager::TRunStages(std::string key, Stages stages, Weights weights, double startTime) {
    SceneLoad load(std::move(key));
    while ((scenesProgress = load.Progress()) < built) co_await TShow(scenesProgress * weights.stage);
    const double loadSceneDatasTime = Time::Unscaled() - startTime;
    Log::Info("TLoadScenes loadSceneDatasTime: {:.3f}", loadSceneDatasTime);
    co_await TShow(scenesProgress * weights.stage);

    loaderState = LoaderState::PreActiveScene;
    co_await TFill(stages.preActiveScenesProgress, preActiveSceneTime, loadSceneDatasTime > targetLoadSceneTime,
                   scenesProgress, weights.stage);
    co_await TShow(2 * weights.stage);
    co_await THold(stages.canActiveScenes);

    loaderState = LoaderState::ActiveScene;
    load.Activate();
    while ((scenesProgress = load.Progress()) < 1) co_await TShow(loaderProgress);
    const double activeScenesTime = Time::Unscaled() - startTime;
    Log::Info("TLoadScenes activeScenesTime: {:.3f}", activeScenesTime);
    co_await TShow(weights.afterActivation);

    loaderState = LoaderState::PreComplete;
    // Turns the bar's position back into a count of stages for TFill: 0.75 / 0.25 gives 3, and
    // 0.66 / 0.33 gives 2.
    const float stagesDone = weights.afterActivation / weights.stage;
    co_await TFill(stages.preCompleteProgress, preCompleteTime, activeScenesTime > targetActiveSceneTime, stagesDone,
                   weights.stage);
    co_await TShow(weights.beforeCompletion);
    co_await THold(stages.canComplete);

    loaderState = LoaderState::Complete;
    co_await TShow(1);
}

Task<> GameLoaderManager::TFill(std::function<float()> progress, float seconds, bool isLate, float stagesDone,
                                float weight) {
    // A progress that already stands at 1 on entry is passed over for the countdown, so the stage
    // still fills step by step.
    if (progress && progress() < 1) {
        for (float done; (done = progress()) < 1;) co_await TShow((stagesDone + done) * weight);
        co_return;
    }
    for (float left = seconds; left > 0;) {
        // A late load counts each delta twice. For 1.5 seconds and a delta of 0.03, left falls to
        // 1.44, the stage is 0.04 done, and with three stages behind it at 0.25 the bar is sent to
        // 0.76. The lower limit of 0 keeps the stage from passing its end.
        left = std::max(left - Time::UnscaledDelta() * (isLate ? 2.0f : 1.0f), 0.0f);
        co_await TShow((stagesDone + 1 - left / seconds) * weight);
    }
}

Task<> GameLoaderManager::THold(std::function<bool()> mayGoOn) {
    while (mayGoOn && !mayGoOn()) co_await TShow(loaderProgress);
}

Task<> GameLoaderManager::TShow(float progress) {
    constexpr float seconds = uiUpdateTime / 1000.0f;
    // Kept as the target, not the drawn position, so that the loops that only wait can pass
    // loaderProgress back in.
    loaderProgress = progress = Clamp01(progress);
    progressTMP->SetText(fmt::format("{}%", std::lround(progress * 100)));

    // Nothing to animate, yet the wait must stay: the loops that poll through TShow would
    // otherwise turn without ever giving up the frame.
    if (progress <= 0 || progress == progressSlider->Value()) {
        progressSlider->SetValue(progress);
        co_await Delay(seconds, Clock::Unscaled);
        co_return;
    }
    for (float left = seconds; left > 1e-6f;) {
        co_await NextFrame();
        left -= Time::UnscaledDelta();
        progressSlider->SetValue(Lerp(progressSlider->Value(), progress, 1 - left));
    }
    progressSlider->SetValue(progress);
}

}  // namespace MySystem
