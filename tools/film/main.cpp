/*
 * Plays scripted takes off screen and records each as an animated WebP file. For every name,
 * Record starts an application, loads the take, has BuildSet put up the map and the hero, and then
 * runs frames of fixed length, feeding in the presses and handing every third picture to the
 * VideoWriter. Time is counted in frames, not read from a clock, so a slow machine yields the same
 * timing.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "VideoWriter.h"
#include "app/GameTypes.h"
#include "combat/levels/LevelMapAsset.h"
#include "combat/player/MPlayerController.h"
#include "engine/Application.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/OffScreen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Templates.h"

using namespace MySystem;
using GamePlays::VeltrixFighter::LevelMapAsset;
using MCharacterController::MPlayerController;

namespace {

constexpr PixelSize videoSize(455, 256);
constexpr float videoQuality = 55;
constexpr double frameSeconds = 1.0 / 60;
// Three frames of a sixtieth make 50 ms per picture, or 20 pictures a second.
constexpr int framesPerPicture = 3;
/// Unfilmed, so that everyone has settled into a stance.
constexpr int leadInFrames = 15;

/// A control that is held down between two moments, in seconds from the first picture.
struct Press {
    static void Describe(Type<Press>& type) {
        type.Field("control", &Press::control).Field("from", &Press::from).Field("to", &Press::to);
    }

    std::string control;
    float from = 0, to = 0;
};

/// One video: who stands where, and what the player presses.
struct Take {
    static void Describe(Type<Take>& type) {
        type.Field("map", &Take::map)
            .Field("skillType", &Take::skillType)
            .Field("seconds", &Take::seconds)
            .Field("presses", &Take::presses)
            .Field("set", &Take::set);
    }

    std::shared_ptr<const LevelMapAsset> map;
    /// Goes into the first slot.
    std::string skillType;
    float seconds = 3;
    std::vector<Press> presses;
    /// An object as in a template file, with a "Hero" in it.
    Json set;
};

// Puts up the map first and then the take's own objects. The set is provided under
// "templates/take" so that Instantiate can find it as "take", like a template from a file. The
// hero is initialised before the skill is put in slot 0, and gets control last.
void BuildSet(const Take& take) {
    take.map->ApplyLighting();
    NavMesh::AddData(*take.map->navMeshData, Instantiate(take.map->levelMapPrefab->Owner()));
    Assets::Provide("templates/take", take.set.ToText());
    auto& hero = Instantiate("take").Find("Hero")->Require<MPlayerController>();
    hero.Initialized();
    hero.SetCharacterSkill(0, take.skillType);
    hero.ActiveControl(true);
}

void Record(const std::string& name, const std::filesystem::path& folder) {
    // The virtual clock starts at the same moment for every take. Being declared first, the
    // application is also destroyed last, after the video and the screen.
    Application application({.virtualStart = DateTime::FromCalendar({2026, 1, 1, 12})});
    // Drawn at twice the size, since VideoWriter scales the pictures down, which smooths the
    // edges.
    Screen::SetSize(videoSize * 2);
    Graphics::SetQualityLevel(int(Graphics::QualityLevels().size()) - 1);
    const auto take = Assets::Load<const Take>("videos/takes/" + name);
    BuildSet(*take);

    OffScreen screen;
    Film::VideoWriter video(videoSize, videoQuality);
    const auto frameAt = [](float seconds) { return RoundToInt(seconds / frameSeconds); };
    // Negative frames are the lead-in. A take of 3 seconds then runs frames 0 to 179 and yields 60
    // pictures.
    for (int frame = -leadInFrames; frame < frameAt(take->seconds); ++frame) {
        for (const Press& press : take->presses) {
            if (frame == frameAt(press.from)) Input::Press(press.control);
            // Each press lasts at least one frame, even if "to" is left out: from 1 with to at 0
            // goes down at frame 60 and up at 61.
            if (frame == std::max(frameAt(press.to), frameAt(press.from) + 1)) Input::Release(press.control);
        }
        // Input is changed before the frame runs and the picture taken after it, so a picture
        // already shows what its presses did.
        application.RunFrame(frameSeconds);
        if (frame >= 0 && frame % framesPerPicture == 0) video.Add(screen.Capture(), frameSeconds * framesPerPicture);
    }
    video.Save(folder / (name + ".webp"));
}

}  // namespace

int main(int argc, char** argv) {
    // Recorded when the command line names no takes; names given there replace these.
    std::vector<std::string> names{"dodge", "web_shot", "shock_burst", "rush"};
    std::filesystem::path folder = "content/videos";

    CLI::App command("Records the skills' preview videos by playing the takes in content/videos/takes.");
    command.add_option("-o,--out", folder, "Where they are written")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();
    command.add_option("takes", names, "Which to record")->capture_default_str();
    CLI11_PARSE(command, argc, argv);

    const LogSink console(LogSink::ToStandardError());
    try {
        RegisterGameTypes();
        // The first take that fails ends the run, while the videos saved before it remain.
        for (const std::string& name : names) Record(name, folder);
    } catch (const std::exception& error) {
        std::cerr << "film: " << error.what() << '\n';
        return 1;
    }
}
