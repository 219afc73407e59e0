#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Preview {

/// What `Sweep` measures, and how much of it.
struct SweepOptions {
    /// Where the pictures of the worst poses go; none are written without it.
    std::filesystem::path shots;
    int worst = 10;
    /// Takes only every so many of the poses, walks and figures in front of the hero, for a quick look.
    int every = 1;
    /// Of the three maps, all by default.
    std::vector<std::string> maps;
    double framesPerSecond = 30;
    /// In place of the sweep, these poses alone, each "map,x,z,heading,pitch" with a pitch of level, raised or
    /// lowered, drawn into `shots`.
    std::vector<std::string> poses;
    /// In place of the sweep, walks from these places, each "map,x,z,way" with a way of left or right for the turn
    /// of the view, drawn into `shots` every tenth of a second.
    std::vector<std::string> walks;
    /// Names every pose in which the hero is not seen, one a line, before the line of each map.
    bool list = false;
};

/// Plays each map's first level with the shipped hero and camera, puts the hero everywhere near a wall, looks for him
/// in the picture as the player sees it, and prints what it found: a line for each map with its worst poses, then one
/// line of JSON. Runs in the application that is current, which must have just started.
void Sweep(const SweepOptions& options);

}  // namespace Preview
