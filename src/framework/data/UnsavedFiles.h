#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/Files.h"

namespace MySystem {

/// The save files whose last save could not be written, and why. Each save of a record notes its outcome here.
class UnsavedFiles {
public:
    using WriteFault = Engine::Files::WriteFault;

    /// Nothing for a save that was written.
    static void Note(std::string_view fileName, std::optional<WriteFault> fault);
    /// Nothing when the last save of every file was written; else the fault that a player can best act on: no room
    /// before not allowed before any other.
    static std::optional<WriteFault> Fault();
};

}  // namespace MySystem
