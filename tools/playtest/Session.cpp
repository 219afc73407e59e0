/*
 * Drives the game frame by frame with a fixed time step, and offers the presses and waits that
 * scripts are built from. Input is set between frames, and a Frame then lets the game see it. The
 * waits go through RunUntil and so through Frame, which throws when the game has quit or has
 * logged an exception; no wait goes on past either.
 */
#include "Session.h"

#include "GameState.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/platform/OffScreen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"

namespace Playtest {

namespace {

/// Seconds. A hero who stands still can take minutes to lose.
constexpr double longestWait = 600;
// How long an ad may take to end by itself before its close button is pressed.
constexpr double longestAd = 10.5;

}  // namespace

// At 60 frames a second each frame advances the game by 1/60 s, however long it really takes. The
// first scene is loaded here, but no frame is run yet.
Session::Session(Application::Options options, double framesPerSecond, std::filesystem::path shotsFolder)
    : watch([this](LogLevel level, std::string_view) { exceptionsLogged += level == LogLevel::Exception; }),
      application(std::move(options)),
      frameSeconds(1 / framesPerSecond),
      shotsFolder(std::move(shotsFolder)) {
    Scenes::Load(Scenes::KeyOf(0));
}

Session::~Session() = default;

// Throws if the game has already quit, so code that expects a quit must ask HasQuit first, as
// Close and Key do.
void Session::Frame() {
    if (HasQuit()) throw EngineError("the game has quit");
    application.RunFrame(frameSeconds);
    HearDodges();
    if (exceptionsLogged > 0) throw EngineError("an exception was logged");
}

void Session::Run(double seconds) {
    RunUntil([] { return false; }, seconds);
}

// The test comes before the clock, so success in the last frame counts, and 0 seconds still means
// one test. Half a frame is taken off the end to absorb rounding: 1 s at 60 frames a second is 60
// frames, never 61.
bool Session::RunUntil(const std::function<bool()>& test, double seconds) {
    for (const double end = Time::Unscaled() + seconds - frameSeconds / 2; !test(); Frame()) {
        if (Time::Unscaled() >= end) return false;
    }
    return true;
}

void Session::Close() {
    application.Close();
    while (!HasQuit()) Frame();
}

// The message names the current panel even if it has not settled, so it can show the very class
// that was awaited.
void Session::WaitForPanel(std::string_view panelClass) {
    if (!RunUntil([&] { return SettledPanel() == panelClass; }, longestWait)) {
        throw EngineError("{} did not open; the current panel is \"{}\"", panelClass, CurrentPanel());
    }
}

Vec2 Session::Aim(std::string_view name) {
    if (!RunUntil([&] { return bool(Ui::FindVisible(name)); }, 15)) throw EngineError("\"{}\" is not visible", name);
    // A control that never comes within reach is pressed all the same, since a script may want to see nothing happen.
    RunUntil([&] { return IsWithinReach(name); }, 3);
    // Looked up afresh, because the object may have moved or gone during the waits.
    const Ref<SceneObject> object = Ui::FindVisible(name);
    if (!object) throw EngineError("\"{}\" is no longer visible", name);
    return Ui::ScreenCenter(*object);
}

void Session::Click(std::string_view name) {
    Input::MoveMouse(Aim(name));
    Key("<Mouse>/leftButton");
}

// Down and up fall into different frames, and one more frame lets the game react before the script
// goes on.
void Session::Touch(std::string_view name) {
    const Vec2 place = Aim(name);
    Input::Touch(0, PointerSample::Kind::Down, place);
    Frame();
    Input::Touch(0, PointerSample::Kind::Up, place);
    Frame();
}

// "w+leftShift" presses both, in order. The hold lasts at least one frame, or the game would never
// see the keys down.
void Session::Key(std::string_view controls, double seconds) {
    const std::vector<std::string_view> chord = Split(controls, '+');
    for (const std::string_view control : chord) Input::Press(control);
    Run(std::max(seconds, frameSeconds));
    for (const std::string_view control : chord) Input::Release(control);
    // The key may have made the game quit, and Frame would then throw.
    if (!HasQuit()) Frame();
}

void Session::Look(Vec2 pixels) {
    Input::Set("<Mouse>/delta", pixels);
    Frame();
}

void Session::SetFocus(bool hasFocus) {
    application.SetFocus(hasFocus);
    Frame();
}

// The off-screen target is made for the first shot and reused for later ones.
void Session::Shot(const std::string& name) {
    if (!screen) screen = std::make_unique<OffScreen>();
    screen->Capture().SavePng(shotsFolder / (name + ".png"));
}

// Does nothing if no ad shows within 0.25 s, so it may be called wherever one could appear.
void Session::WatchAd() {
    if (!RunUntil(IsAdShowing, 0.25)) return;
    // One that cannot be presented ends by itself.
    if (RunUntil([] { return !IsAdShowing(); }, longestAd)) return;
    // Closes the ad with the kind of input that the game has been getting.
    Input::TouchSeen() ? Touch("AdCloseBt") : Click("AdCloseBt");
    if (!RunUntil([] { return !IsAdShowing(); }, 5)) throw EngineError("the ad did not close");
    Run(0.25);
}

}  // namespace Playtest
