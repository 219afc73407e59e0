#pragma once

#include "playtest/Session.h"

namespace Bench {

using namespace MySystem;

/// The whole game at its home menu, in test mode, on the virtual clock and with a data folder of its own.
class Launch {
public:
    Launch();
    ~Launch();

    Playtest::Session& operator*() { return *session; }
    Playtest::Session* operator->() { return &*session; }

    /// Replaces the level behind the menu, whether or not the player has come that far.
    void CreateLevel(int levelIndex);
    /// The index of the level whose template holds the most characters.
    static int LargestLevel();

private:
    std::filesystem::path dataFolder;
    std::optional<Playtest::Session> session;
};

}  // namespace Bench
