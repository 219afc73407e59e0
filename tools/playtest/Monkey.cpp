/*
 * Throws random input at the game and checks after each act that its state still makes sense.
 * PlayMonkey repeats an act, a frame, a pause and the checks until its time is up. It then lets go
 * of everything and proves that the game can still be played: it ends a running level, goes home
 * and starts another. Choices come from one generator, seeded from the caller's seed and the frame
 * count.
 */
#include "Monkey.h"

#include "Campaign.h"
#include "FightBot.h"
#include "GameState.h"
#include "combat/character/MCharacterManager.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Ui.h"
#include "kits/local/StandInSettings.h"

namespace Playtest {

namespace {

// Drawn evenly, so a name listed three times comes up three times as often: "w" in 3 of 20 draws,
// the others in 1 of 20.
constexpr std::string_view keys[] = {
    "w", "w", "w", "a", "s", "d",     "leftShift", "space",     "1",         "2",
    "3", "4", "v", "y", "r", "enter", "upArrow",   "downArrow", "leftArrow", "rightArrow",
};

class Monkey {
public:
    Monkey(Session& session, uint64_t seed) : session(session), random(seed) {}

    void Act() {
        // Tested before anything is drawn, so no random act is chosen while this popup is the
        // current panel.
        if (CurrentPanel() == "UiPopupQuit") {
            Input::ReleaseAll();
            return session.Key("escape");
        }
        // In a level it mostly fights, or it would never see the screens that follow one.
        if (IsLevelRunning() && Chance(0.7f)) return session.Key("<Mouse>/leftButton");

        // One draw is compared with rising bounds, so each share is the difference from the bound
        // before: 1% for the ad networks, 0.3% for waiting, 3.7% for two controls, 25% for a press
        // somewhere. Changing one bound also changes the share of the next branch.
        const float roll = random.Value();
        if (roll < 0.01f) {
            UpsetAnAdNetwork();
        } else if (roll < 0.013f) {
            // It would nearly always leave a level before it could lose one.
            Input::ReleaseAll();
            // Stands still until the level ends or 120 s pass, and either is fine. Outside a level
            // it returns at once.
            session.RunUntil([] { return !IsLevelRunning(); }, 120);
        } else if (roll < 0.05f) {
            PressTwoControls();
        } else if (roll < 0.3f) {
            PressSomewhere();
        } else if (roll < 0.55f) {
            // Nothing here releases the key. It stays down through later acts until a release
            // draws the same name or everything is let go.
            Input::Press(Pick(keys));
        } else if (roll < 0.85f) {
            Input::Release(Pick(keys));
        } else if (roll < 0.93f) {
            Input::Set("<Mouse>/delta", {random.Range(-400.0f, 400.0f), random.Range(-100.0f, 100.0f)});
        } else if (roll < 0.98f) {
            session.Key("escape");
        } else {
            session.SetFocus(false);
            session.Run(random.Range(0.0f, 2.0f));
            session.SetFocus(true);
        }
    }

    /// Mostly a moment, but often just one frame: that is where presses collide.
    double Pause() { return Chance(0.3f) ? 0 : random.Range(0.0f, 0.4f); }

private:
    bool Chance(float share) { return random.Value() < share; }

    // The list must not be empty; callers with a variable list check that first. The element is
    // returned by value, so a temporary list may be passed.
    template <class List>
    std::ranges::range_value_t<List> Pick(const List& list) {
        return list[random.Range(0, static_cast<int>(std::size(list)))];
    }

    void PressSomewhere() {
        Vec2 place = Vec2(Screen::Size()) * Vec2{random.Value(), random.Value()};
        // Aims at a reachable control four times in five, since random points would mostly miss
        // them.
        if (const auto controls = Ui::ReachableControls(); !controls.empty() && Chance(0.8f))
            place = Ui::ScreenCenter(*Pick(controls));

        if (Chance(0.6f)) {
            Input::MoveMouse(place);
            return session.Key("<Mouse>/leftButton");
        }
        const int finger = random.Range(0, 2);
        Input::Touch(finger, PointerSample::Kind::Down, place);
        session.Frame();
        // Slides up to 200 pixels and updates the place as well, so the finger is lifted where the
        // slide ended.
        if (Chance(0.3f))
            Input::Touch(finger, PointerSample::Kind::Move, place += Vec2(random.InsideUnitSphere()) * 200.0f);
        Input::Touch(finger, Chance(0.9f) ? PointerSample::Kind::Up : PointerSample::Kind::Cancel, place);
    }

    void PressTwoControls() {
        const auto controls = Ui::ReachableControls();
        if (controls.empty()) return;
        const Vec2 places[] = {Ui::ScreenCenter(*Pick(controls)), Ui::ScreenCenter(*Pick(controls))};
        // Both fingers come down before either goes up, with no frame between, so the game gets
        // two presses at once. Both may have drawn the same control.
        for (const auto kind : {PointerSample::Kind::Down, PointerSample::Kind::Up}) {
            for (const int finger : {0, 1}) Input::Touch(finger, kind, places[finger]);
        }
    }

    /// Not the player's doing, but a player has to live with it.
    void UpsetAnAdNetwork() {
        using RewardReport = Kits::PlaceholderSettings::RewardReport;
        Kits::StandInSettings& settings = Kits::StandInSettings::Current();
        // A reference into the current settings, so the change stays in force after the act, until
        // the same network is drawn again.
        Kits::PlaceholderSettings& network =
            *Pick(std::array{&settings.adMob, &settings.appLovinMax, &settings.ironSource});
        network.hasFill = Chance(0.5f);
        network.failsToShow = Chance(0.3f);
        network.loadDelay = random.Range(0.0f, 10.0f);
        network.rewardReport =
            Pick(std::array{RewardReport::BeforeClose, RewardReport::AfterClose, RewardReport::BeforeAndAfter});
    }

    Session& session;
    RandomGenerator random;
};

// Looks for the mesh at the place and then every 1.5 m below it, down to 30 m. A character 10 m
// above the ground is found at the probe 7.5 m down, which is 2.5 m from the mesh. Nothing is
// probed upwards, so one who has fallen more than the margin below the map is reported.
bool IsOverTheMap(Vec3 place) {
    // Metres. Enemies drop in from above, and the hero fits into nooks that the mesh leaves out.
    constexpr float highestDrop = 30, margin = 3;
    for (float depth = 0; depth <= highestDrop; depth += margin / 2) {
        if (NavMesh::SamplePosition(place - Axis::up * depth, margin)) return true;
    }
    return false;
}

// The balance is checked everywhere, the places of the characters only while a level runs.
void CheckSanity() {
    if (Cash() < 0) throw EngineError("the balance is {}", Cash());
    if (!IsLevelRunning()) return;
    for (const auto& character : MCharacterController::MCharacterManager::Instance()->Characters()) {
        const Vec3 place = character->Owner().Position();
        if (!IsOverTheMap(place)) {
            throw EngineError("{} is outside the map, at {}", character->Owner().Path(), ToJson(place).ToText());
        }
    }
}

}  // namespace

// The seed fills the upper 32 bits and the frame count the lower: seed 1 at frame 600 gives
// 4294967896. Two runs in one script therefore draw different numbers.
void PlayMonkey(Session& session, double seconds, uint64_t seed) {
    // A script may let it loose more than once.
    Monkey monkey(session, seed << 32 | Time::FrameCount());
    // The time is looked at only between acts, so a long act can overrun the end.
    for (const double end = Time::Unscaled() + seconds; Time::Unscaled() < end;) {
        monkey.Act();
        session.Frame();
        // A pause of 0 runs no frame, which leaves just the one above between two acts.
        session.Run(monkey.Pause());
        CheckSanity();
    }

    // Keys still held would disturb the bot's fight and the way home, so they go first. The second
    // that follows gives an ad time to appear, and it has to be closed before the fight.
    Input::ReleaseAll();
    session.Run(1);
    session.WatchAd();
    if (IsLevelRunning()) FightBot::Fight(session, {});
    GoHome(session);
    session.Click("Play");
    session.WatchAd();
    session.WaitForPanel("UiMenuPlay");
    if (!IsLevelRunning()) throw EngineError("the level did not start");
}

}  // namespace Playtest
