// Draws models, templates and maps to a PNG, for whoever makes them. See docs/rendering.md.

#include <CLI/CLI.hpp>

#include "Stage.h"
#include "Sweep.h"
#include "app/GameTypes.h"
#include "engine/Application.h"
#include "engine/platform/OffScreen.h"
#include "engine/render/VirtualCamera.h"

using namespace Engine;
using namespace Preview;

namespace {

// The initial values stand for options left out on the command line. Two of them are signals:
// `columns` of 0 leaves the layout to `ContactSheet`, and `seconds` of 0 lets `Draw` take the
// length of the clip.
struct Request {
    std::vector<std::string> things, views, orbits;
    std::string output = "preview.png", size = "640x360", map, clip;
    int frames = 1, columns = 0, quality = 2;
    float start = 0, seconds = 0, zoom = 1;
    bool play = false;
};

// Rounds the number of frames up, so that no step is longer than a sixtieth of a second and the
// steps still add up to `seconds`: 0.51 gives 30.6, hence 31 frames of 0.51 / 31. A time of 0
// still runs one frame, of no length.
void Run(float seconds) {
    const int count = std::max(int(std::ceil(seconds * 60)), 1);
    for (int i = 0; i < count; ++i) Application::Current().RunFrame(seconds / float(count));
}

// Needs at least one picture, since the first sets the size of every cell. `Draw` takes them all
// at one screen size.
Image ContactSheet(const std::vector<Image>& pictures, int columns) {
    const int count = int(pictures.size());
    const PixelSize cell = pictures.front().size;
    // As many as fit in 1920 pixels, but no more than there are pictures: at 640 wide, seven
    // pictures get 3 columns. The lower bound of 1 covers pictures wider than 1920, for which the
    // division gives 0.
    if (columns <= 0) columns = Clamp(1920 / cell.x, 1, count);
    // The rows are rounded up, so seven pictures in 3 columns take (7 + 2) / 3 = 3 rows, and the
    // two cells left over stay black.
    Image sheet(cell * PixelSize(columns, (count + columns - 1) / columns), {0, 0, 0, 255});
    for (int i = 0; i < count; ++i) sheet.Paste(pictures[i], cell * PixelSize(i % columns, i / columns));
    return sheet;
}

// Takes a copy because it fills in what the request left open. Pictures are ordered by moment,
// then views, then orbits, so setting `columns` to the number of cameras gives each moment its own
// row.
void Draw(Request request) {
    Screen::SetSize(Screen::ParseSize(request.size));
    Graphics::SetQualityLevel(request.quality);
    Stage stage(request.clip);
    if (!request.map.empty()) stage.UseMap(request.map);
    for (const std::string& thing : request.things) stage.Add(thing);
    stage.Furnish();
    // Ends the last moment at the end of the clip: with a clip of 2 seconds and a start of 0.5,
    // the moments span 1.5.
    if (!request.clip.empty() && request.seconds == 0) request.seconds = stage.ClipSeconds() - request.start;
    // Asked only after the map and things are in, as they may bring a live camera. If there is
    // one, both lists stay empty and the loop below takes its picture instead.
    if (request.views.empty() && request.orbits.empty() && !VirtualCamera::Live()) request.orbits = {"215,12"};

    Run(0);
    if (request.play) stage.PlayEffects();
    Run(request.start);

    OffScreen screen;
    std::vector<Image> pictures;
    const auto capture = [&] {
        pictures.push_back(screen.Capture());
        fmt::print("{} triangles in {} draws\n", screen.LastCounts().triangles, screen.LastCounts().draws);
    };
    for (int frame = 0; frame < request.frames; ++frame) {
        // Spreads the moments evenly with both ends included: 5 frames over 2 seconds lie 0.5
        // apart. Skipping the first also avoids dividing by 0 when there is a single frame.
        if (frame > 0) Run(request.seconds / float(request.frames - 1));
        for (const std::string& view : request.views) {
            const std::vector<float> numbers = ParseNumbers(view, 5);
            stage.LookFrom({numbers[0], numbers[1], numbers[2]}, numbers[3], numbers[4]);
            capture();
        }
        for (const std::string& orbit : request.orbits) {
            const std::vector<float> numbers = ParseNumbers(orbit, 2);
            stage.Orbit(numbers[0], numbers[1], request.zoom);
            capture();
        }
        // Ensures at least one picture for each moment, which `ContactSheet` relies on.
        if (request.views.empty() && request.orbits.empty()) capture();
    }
    ContactSheet(pictures, request.columns).SavePng(request.output);
}

}  // namespace

int main(int argc, char** argv) {
    Application::Options options;
    Request request;
    CLI::App command("Draws models and templates to a contact sheet: one picture for each frame and camera.");
    command.add_option("things", request.things, "Keys of models or templates, each optionally with @x,y,z,yaw");
    command.add_option("-o,--output", request.output)->capture_default_str();
    command.add_option("--size", request.size, "Of each picture")->capture_default_str();
    command.add_option("--columns", request.columns);
    command.add_option("--quality", request.quality)->capture_default_str();
    command.add_option("--map", request.map, "A map asset, such as maps/docks, for its scenery and light");
    // Takes one value for each `--view`, since an option that fills a vector would otherwise also
    // swallow the things that follow it.
    command.add_option("--view", request.views, "A camera: x,y,z,yaw,pitch")->allow_extra_args(false);
    command.add_option("--orbit", request.orbits, "A camera that frames the things: yaw,pitch")
        ->allow_extra_args(false);
    command.add_option("--zoom", request.zoom, "Of the orbiting cameras")->check(CLI::PositiveNumber);
    command.add_option("--clip", request.clip, "A clip for the skinned models to play");
    command.add_flag("--play", request.play, "Set off the feedback players and particle systems");
    command.add_option("--frames", request.frames, "How many moments to draw")->check(CLI::PositiveNumber);
    command.add_option("--start", request.start, "Seconds before the first moment");
    command.add_option("--seconds", request.seconds, "From the first moment to the last; a clip's length by default");
    command.add_flag("--gizmos", options.host.wantsGizmos);
    bool isSweep = false;
    SweepOptions sweep;
    command.add_flag("--sweep", isSweep,
                     "Play each map with the shipped hero and camera, put him everywhere near a wall and tell where "
                     "he is not seen");
    command.add_option("--shots", sweep.shots, "Where the sweep draws its worst poses");
    command.add_option("--worst", sweep.worst, "How many of them, on each map")->capture_default_str();
    command.add_option("--every", sweep.every, "Sweep only every so many poses")->check(CLI::PositiveNumber);
    // Splits at commas, unlike `--pose` and `--walk`, whose commas belong to a single value.
    command.add_option("--maps", sweep.maps, "Sweep only these maps")->delimiter(',');
    command.add_option("--pose", sweep.poses, "Draw only this pose of the sweep: map,x,z,heading,pitch")
        ->allow_extra_args(false);
    command.add_option("--walk", sweep.walks, "Draw only this walk of the sweep: map,x,z,left or map,x,z,right")
        ->allow_extra_args(false);
    command.add_flag("--list", sweep.list, "Name every pose of the sweep in which the hero is not seen");
    command.add_option("--fps", sweep.framesPerSecond, "Of the sweep's frames")->capture_default_str();
    command.add_option("--data-dir", options.host.dataFolder, "Where the sweep's game keeps its saves");
    // Returns from `main` on a bad option or `--help`, before any application is built.
    CLI11_PARSE(command, argc, argv);

    const LogSink console(LogSink::ToStandardError());
    const bool done = Guarded([&] {
        MySystem::RegisterGameTypes();
        if (isSweep) {
            // A first launch, with no ads and no browser.
            if (options.host.dataFolder.empty()) {
                // The process id keeps sweeps that run at the same time out of each other's saves.
                options.host.dataFolder = std::filesystem::temp_directory_path() / fmt::format("sweep-{}", getpid());
            }
            // Must come before the application is built, so that no save of an earlier run is
            // carried over. This empties a folder given with `--data-dir` too.
            std::filesystem::remove_all(options.host.dataFolder);
            options.host.wantsTestMode = true;
            options.host.browser = nullptr;
            // A fixed start of the clock keeps the day of the run from influencing the result.
            options.virtualStart = DateTime::FromCalendar({2026, 1, 1, 12});
            const Application application(options);
            Sweep(sweep);
            // Leaves only the lambda, so a sweep never goes on to `Draw`, and the application ends
            // here.
            return;
        }
        const Application application(options);
        Draw(request);
    });
    return done ? 0 : 1;
}
