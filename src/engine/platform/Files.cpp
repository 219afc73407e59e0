/*
 * Reads files whole, replaces them through a temporary file, and moves damaged ones out of the
 * way. `Write` runs a fixed chain of steps, from making the folder to syncing it after the rename,
 * and each step either succeeds or removes the temporary and throws. Both `SetAside` overloads
 * share the search for a free name and differ only in how the content gets there: a rename, or a
 * call to `Write`. The injected faults in `AppLocal<Faults>` are consulted by `Write` and by the
 * renaming overload.
 */
#include "engine/platform/Files.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>

#include <fcntl.h>
#include <fmt/chrono.h>
#include <unistd.h>

#include "engine/core/AppLocal.h"
#include "engine/core/EngineError.h"
#include "engine/core/Enum.h"

namespace Engine::Files {

namespace {

constexpr size_t largestFile = 256 << 20;

struct Faults {
    std::function<bool(WriteStep, const std::filesystem::path&)> shouldFail;
    int reason = EIO;
};

// Closes on every way out, including a throw; a negative number means there is nothing to close.
struct Descriptor {
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    int number = -1;
};

// Reads `errno`, so it must run before any call that could change it.
std::string LastReason() {
    return std::generic_category().message(errno);
}

WriteFault FaultOf(int reason) {
    switch (reason) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return WriteFault::NoRoom;
        case EACCES:
        case EPERM:
        case EROFS:
        // A folder in the place of the file.
        case EISDIR: return WriteFault::NotAllowed;
        default: return WriteFault::Other;
    }
}

// One `write` may take only part: of 100 bytes it may accept 60, and the loop goes on with the
// other 40. An interrupted call returns -1 with EINTR and is simply repeated. Empty input succeeds
// without a write.
bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

/// The UTC time to the millisecond, such as "20261229T162403.123Z".
std::string Stamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // The double remainder keeps the field within 0..999 even for a negative count: -1 gives 999.
    return fmt::format("{:%Y%m%dT%H%M%S}.{:03}Z", utc, (milliseconds % 1000 + 1000) % 1000);
}

/// Puts the file's content into `folder` under `stem` and, if need be, a number, so that it replaces nothing.
std::filesystem::path SetAsideIn(const std::filesystem::path& folder, const std::string& stem,
                                 const std::function<void(const std::filesystem::path&)>& put) {
    std::error_code error;
    create_directories(folder, error);
    if (error) throw EngineError("Cannot create {}: {}", folder.string(), error.message());
    // The first try is the bare stem, then "stem-2", "stem-3" and so on. The look comes before
    // `put` because a rename would silently replace a file that has the name.
    for (int number = 1;; ++number) {
        std::filesystem::path name = folder / (number == 1 ? stem : fmt::format("{}-{}", stem, number));
        std::error_code ignored;
        // A link counts, even one that leads nowhere.
        if (exists(symlink_status(name, ignored))) continue;
        put(name);
        return name;
    }
}

/// Into "set-aside" beside the file, as "GameCoreData.data.20261229T162403.123Z"; when that folder cannot be made or
/// written, beside the file itself, as "set-aside.GameCoreData.data.20261229T162403.123Z".
std::filesystem::path SetAsideSomewhere(const std::filesystem::path& file,
                                        const std::function<void(const std::filesystem::path&)>& put) {
    const std::filesystem::path folder = absolute(file).parent_path();
    // Made once, so that both places are tried under the same time stamp.
    const std::string stem = fmt::format("{}.{}", file.filename().string(), Stamp());
    try {
        return SetAsideIn(folder / "set-aside", stem, put);
    } catch (const EngineError& error) {
        try {
            return SetAsideIn(folder, "set-aside." + stem, put);
        } catch (const EngineError& again) {
            throw EngineError("{}; {}", error.what(), again.what());
        }
    }
}

}  // namespace

std::filesystem::path SetAside(const std::filesystem::path& file) {
    return SetAsideSomewhere(file, [&](const std::filesystem::path& name) {
        // This rename does not pass through `Write`, so it has to ask for injected faults itself.
        const Faults& faults = AppLocal<Faults>();
        const bool isInjected = faults.shouldFail && faults.shouldFail(WriteStep::Rename, name);
        if (isInjected || std::rename(file.c_str(), name.c_str()) != 0) {
            throw EngineError("Cannot set {} aside as {}: {}", file.string(), name.string(),
                              isInjected ? std::generic_category().message(faults.reason) : LastReason());
        }
    });
}

std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view bytes) {
    return SetAsideSomewhere(file, [&](const std::filesystem::path& name) { Write(name, bytes); });
}

bool Exists(const std::filesystem::path& file) {
    // An error while looking, such as a folder that may not be searched, counts as no file. Links
    // are followed, so one that leads nowhere gives false.
    std::error_code ignored;
    return exists(file, ignored);
}

std::string Read(const std::filesystem::path& file) {
    const Descriptor descriptor{open(file.c_str(), O_RDONLY | O_CLOEXEC)};
    if (descriptor.number < 0) throw EngineError("Cannot open {}: {}", file.string(), LastReason());
    std::string bytes;
    char buffer[1 << 16];
    // Zero is the end of the file and ends the loop. An interrupted read gives -1, passes both
    // checks and is tried again.
    while (const ssize_t count = read(descriptor.number, buffer, sizeof buffer)) {
        if (count < 0 && errno != EINTR) throw EngineError("Cannot read {}: {}", file.string(), LastReason());
        if (count > 0) bytes.append(buffer, count);
        // Checked on what has been read, not on a size asked for beforehand, so it also stops a
        // file that grows meanwhile. Exactly 256 MiB still passes.
        if (bytes.size() > largestFile) throw EngineError("{} is too large", file.string());
    }
    return bytes;
}

void Write(const std::filesystem::path& file, std::string_view bytes) {
    // `absolute` gives a bare name such as "a.json" the current folder as its parent, which would
    // otherwise be empty. The temporary lies beside the file so that the rename stays within one
    // file system.
    const std::filesystem::path folder = absolute(file).parent_path(), temporary = file.string() + ".tmp";
    // Runs one step. `succeeds` must leave its reason in `errno` when it returns false; an
    // injected fault skips the step and puts its own number there.
    const auto step = [&](WriteStep which, const auto& succeeds) {
        const Faults& faults = AppLocal<Faults>();
        const bool isInjected = faults.shouldFail && faults.shouldFail(which, file);
        if (!isInjected && succeeds()) return;
        if (isInjected) errno = faults.reason;
        // Number and text are both taken before `unlink`, which may change `errno`.
        const int reason = errno;
        const std::string text = fmt::format("{}{}", isInjected ? "injected fault: " : "", LastReason());
        unlink(temporary.c_str());
        throw WriteError(FaultOf(reason),
                         fmt::format("Cannot write {} ({}): {}", file.string(), EnumName(which), text));
    };

    Descriptor out;
    step(WriteStep::CreateFolder, [&] {
        std::error_code error;
        create_directories(folder, error);
        // `create_directories` reports through its own code, while `step` looks at `errno`.
        errno = error.value();
        return !error;
    });
    step(WriteStep::Open, [&] {
        out.number = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        return out.number >= 0;
    });
    step(WriteStep::Write, [&] { return WriteAll(out.number, bytes); });
    // The content must reach the disk before the rename, or a power failure could leave the file's
    // name on incomplete data.
    step(WriteStep::Sync, [&] { return fsync(out.number) == 0; });
    // The number is given up before `close` reports, so the destructor does not close it a second
    // time when this step fails.
    step(WriteStep::Close, [&] { return close(std::exchange(out.number, -1)) == 0; });
    step(WriteStep::Rename, [&] { return std::rename(temporary.c_str(), file.c_str()) == 0; });
    // Makes the rename itself last through a power failure. A throw from here comes when the new
    // content already bears the file's name.
    step(WriteStep::SyncFolder, [&] {
        const Descriptor directory{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
        // Some file systems cannot sync a folder, and say so with EINVAL.
        return directory.number >= 0 && (fsync(directory.number) == 0 || errno == EINVAL);
    });
}

// An empty function ends the injection, since callers test it before asking.
void InjectFaults(std::function<bool(WriteStep, const std::filesystem::path&)> shouldFail, int reason) {
    AppLocal<Faults>() = {std::move(shouldFail), reason};
}

}  // namespace Engine::Files
