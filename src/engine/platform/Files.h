#pragma once

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/EngineError.h"

/// Failures are `EngineError`s that name the file and the system's reason.
namespace Engine::Files {

bool Exists(const std::filesystem::path& file);
/// Refuses a file of more than 256 MiB.
std::string Read(const std::filesystem::path& file);

/// Why a write failed, as far as the player can do something about it.
enum class WriteFault { Other, NoRoom, NotAllowed };

/// What `Write` throws.
class WriteError : public EngineError {
public:
    WriteError(WriteFault fault, const std::string& text) : EngineError(text), fault(fault) {}
    /// No room: the disk or the quota is full, or the file may grow no further. Not allowed: a permission, a read-only
    /// file system, a file that may not be replaced.
    WriteFault Fault() const { return fault; }

private:
    WriteFault fault;
};

/// Replaces the file whole or not at all, whenever the process or the power fails. Creates its folder. Throws
/// `WriteError`.
void Write(const std::filesystem::path& file, std::string_view bytes);

/// Moves a file into the folder "set-aside" beside it, or writes `bytes` there under the file's name, adding the UTC
/// time and, if need be, a number: so a file set aside never replaces another. When that folder cannot be made or
/// written, the name starts with "set-aside." instead, beside the file. Returns the new path, or throws. The renames
/// are asked of `InjectFaults` as `WriteStep::Rename`, with the new path.
std::filesystem::path SetAside(const std::filesystem::path& file);
std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view bytes);

enum class WriteStep { CreateFolder, Open, Write, Sync, Close, Rename, SyncFolder };

/// Asked before each step of every write until the application ends; true makes that step fail as the system would
/// with the error number `reason`.
void InjectFaults(std::function<bool(WriteStep, const std::filesystem::path&)> shouldFail, int reason = EIO);

}  // namespace Engine::Files
