/*
 * Checks that saved data survives failure: whole-file writes, files set aside, and the preferences
 * built on them, along with which addresses the host opens. Most failures are injected through a
 * callback that is asked at each write step, with an optional system error code; others are real,
 * made with a tiny disk, an immutable file or a directory in the way. An injected fault stays in
 * force until it is replaced, so tests clear it before a write that has to succeed.
 */
#include <chrono>
#include <ctime>

#include <fmt/chrono.h>

#include "engine/core/Enum.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "support/SmallDisk.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

TEST(Files, AWriteThatFailsAtAnyStepLeavesTheOldOrTheNewBytes) {
    TestApp app;
    const std::filesystem::path file = app.DataFolder() / "folder/file";
    for (const Enumerator& failing : Enumerators<Files::WriteStep>()) {
        // Without this, the fault from the previous pass would also stop the write of the old
        // bytes.
        Files::InjectFaults({});
        Files::Write(file, "old");
        Files::InjectFaults([&](Files::WriteStep step, auto&) { return EnumName(step) == failing.name; });
        EXPECT_THROW(Files::Write(file, "new"), EngineError);
        // When syncing the folder fails, the new bytes already stand under the file's name, so the
        // write throws although they can be read. A failure at any other step leaves the old ones.
        EXPECT_EQ(Files::Read(file), failing.name == "SyncFolder" ? "new" : "old");
        // The single entry is the file itself, so no temporary file stays behind.
        EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(file.parent_path())), 1);
    }
}

// Other kinds of exception pass through and fail the test. A write that succeeds also returns
// Other, so it is the added failure, not the value, that exposes it where Other is expected.
Files::WriteFault FaultOf(const std::function<void()>& write) {
    try {
        write();
    } catch (const Files::WriteError& error) {
        return error.Fault();
    }
    ADD_FAILURE() << "the write went through";
    return Files::WriteFault::Other;
}

TEST(Files, AFailedWriteSaysWhetherThereIsNoRoomOrItIsNotAllowed) {
    using enum Files::WriteFault;
    TestApp app;
    const std::filesystem::path file = app.DataFolder() / "file";
    for (const auto& [reason, fault] : {std::pair(ENOSPC, NoRoom),
                                        {EDQUOT, NoRoom},
                                        {EFBIG, NoRoom},
                                        {EACCES, NotAllowed},
                                        {EPERM, NotAllowed},
                                        {EROFS, NotAllowed},
                                        {EIO, Other}}) {
        // Every step fails with the given error code, so the first one reached decides the fault.
        Files::InjectFaults([](auto...) { return true; }, reason);
        EXPECT_EQ(FaultOf([&] { Files::Write(file, "bytes"); }), fault) << reason;
    }
    Files::InjectFaults({});
    // A directory now has the file's name, so the refusal comes from the real file system.
    create_directories(file);
    EXPECT_EQ(FaultOf([&] { Files::Write(file, "bytes"); }), NotAllowed);

    // As the system says them.
    const SmallDisk disk(64 << 10);
    if (!disk.IsMounted()) GTEST_SKIP() << "no file system can be mounted here";
    const std::filesystem::path small = disk.Folder() / "file";
    Files::Write(small, "old");
    // 100 KiB cannot fit on a disk of 64 KiB.
    EXPECT_EQ(FaultOf([&] { Files::Write(small, std::string(100 << 10, 'x')); }), NoRoom);
    if (SetImmutable(small, true)) {
        EXPECT_EQ(FaultOf([&] { Files::Write(small, "new"); }), NotAllowed);
        // Cleared so that the next refusal is owed to the read-only mount alone.
        SetImmutable(small, false);
    }
    disk.SetReadOnly(true);
    EXPECT_EQ(FaultOf([&] { Files::Write(small, "new"); }), NotAllowed);
    disk.SetReadOnly(false);
    EXPECT_EQ(Files::Read(small), "old");
}

// Gives the same fixed-width stamp that set-aside files carry, with milliseconds padded to three
// digits, so 7 ms ends in .007Z. Fixed width makes comparing the text the same as comparing the
// times.
std::string UtcNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return fmt::format("{:%Y%m%dT%H%M%S}.{:03}Z", utc,
                       std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
}

// Wherever the player's clock is set; and beside the file when the folder cannot be had, even by root.
TEST(Files, SetAsideIsStampedInUtcAndFindsAPlace) {
    TestApp app;
    const std::filesystem::path file = app.DataFolder() / "file", folder = app.DataFolder() / "set-aside";
    // Copied into a string, since setenv may invalidate what getenv returned.
    const std::string zone = getenv("TZ") ? getenv("TZ") : "";
    // Tokyo is nine hours ahead of UTC, so a stamp in local time would fall outside the span
    // checked below.
    setenv("TZ", "Asia/Tokyo", 1);
    tzset();
    // Each entry spoils the set-aside folder in another way, except the first, which leaves it
    // usable. One that returns false could not be set up here, and its case is skipped.
    const std::function<bool()> blocks[] = {
        [] { return true; },
        [&] { return Files::Write(folder, ""), true; },
        // A folder in which nothing can be made.
        [&] { return std::filesystem::create_directory_symlink("/proc/self/fdinfo", folder), true; },
        [&] { return std::filesystem::create_directory(folder) && SetImmutable(folder, true); },
    };
    for (size_t i = 0; i < std::size(blocks); ++i) {
        if (!blocks[i]()) continue;
        const bool isInFolder = i == 0;
        Files::Write(file, "moved");
        const std::string before = UtcNow();
        // The first call moves the file away. The second stores bytes handed to it, when no file
        // of that name is left.
        const std::filesystem::path moved = Files::SetAside(file), written = Files::SetAside(file, "written");
        const std::string after = UtcNow();
        for (const auto& [path, bytes] : {std::pair{moved, "moved"}, {written, "written"}}) {
            EXPECT_EQ(path.parent_path(), isInFolder ? folder : app.DataFolder()) << i;
            const std::string name = path.filename().string();
            EXPECT_TRUE(name.starts_with(isInFolder ? "file." : "set-aside.file.")) << name;
            // Skips the five characters of "file." and takes 20 for the stamp: 8 for the day, T, 6
            // for the time, a dot, 3 for milliseconds and Z. Anything after that is ignored.
            const std::string stamp = name.substr(name.find("file.") + 5, before.size());
            EXPECT_TRUE(before <= stamp && stamp <= after) << before << " " << stamp << " " << after;
            EXPECT_EQ(Files::Read(path), bytes);
        }
        EXPECT_FALSE(Files::Exists(file));
        // An immutable folder could not be removed. For the symbolic link, remove_all deletes the
        // link and not what it points to.
        SetImmutable(folder, false);
        std::filesystem::remove_all(folder);
        for (const auto& entry : std::filesystem::directory_iterator(app.DataFolder())) {
            if (entry.path().filename().string().starts_with("set-aside.")) remove(entry.path());
        }
    }
    zone.empty() ? unsetenv("TZ") : setenv("TZ", zone.c_str(), 1);
    tzset();

    // With no place at all, it stays where it is.
    Files::Write(file, "kept");
    // Failing every step rules out both the folder and the place beside the file.
    Files::InjectFaults([](Files::WriteStep, auto&) { return true; });
    EXPECT_THAT(ErrorOf([&] { Files::SetAside(file); }), testing::HasSubstr("Cannot set"));
    EXPECT_THAT(ErrorOf([&] { Files::SetAside(file, "kept"); }), testing::HasSubstr("Cannot write"));
    EXPECT_EQ(Files::Read(file), "kept");
}

TEST(Preferences, SurviveARestartAndADamagedFile) {
    TestApp app;
    Preferences::SetInt("int", -3);
    Preferences::SetFloat("float", 2);
    Preferences::SetString("text", "мир");
    app.Relaunch();
    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    // The key exists but holds a float, so reading it as an integer gives the default.
    EXPECT_EQ(Preferences::GetInt("float", 7), 7);
    EXPECT_EQ(Preferences::GetString("text"), "мир");

    // Each damaged file is kept, under a name of its own.
    for (const size_t damages : {1, 2}) {
        app.Relaunch();
        // Written after the relaunch and before the first use, so the question to Has below is
        // what meets the damaged file.
        Files::Write(app.DataFolder() / "preferences.json", "{\"int\": ");
        EXPECT_FALSE(Preferences::Has("int"));
        EXPECT_TRUE(app.Logged("is damaged"));
        EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(app.DataFolder() / "set-aside")), damages);
        app.TakeErrors();
    }

    // One that cannot be set aside is not written over.
    app.Relaunch();
    Files::Write(app.DataFolder() / "preferences.json", "{\"int\": ");
    // Matches the folder as well as the fallback name beside the file, as both contain
    // "set-aside". Writing the preferences file itself is still allowed, so its unchanged bytes
    // show that the flush held back.
    Files::InjectFaults([](Files::WriteStep, const std::filesystem::path& path) {
        return path.string().find("set-aside") != std::string::npos;
    });
    Preferences::SetInt("int", 1);
    Preferences::Flush();
    EXPECT_FALSE(Preferences::IsWritten());
    EXPECT_EQ(Files::Read(app.DataFolder() / "preferences.json"), "{\"int\": ");
    app.TakeErrors();
}

TEST(Preferences, AFileThatCannotBeReadIsLeftAsItIs) {
    TestApp app;
    const std::filesystem::path file = app.DataFolder() / "preferences.json";
    // A directory in the file's place makes reading fail, which is not the same as damaged
    // content: nothing is set aside and nothing replaced.
    create_directories(file);
    Preferences::SetInt("int", 1);
    Preferences::Flush();
    EXPECT_FALSE(Preferences::IsWritten());
    EXPECT_TRUE(app.Logged("cannot be read"));
    EXPECT_TRUE(is_directory(file));
    EXPECT_FALSE(Files::Exists(app.DataFolder() / "set-aside"));
    app.TakeErrors();
}

TEST(Host, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    const Host host{.browser = [&](const std::string& address) { opened.push_back(address); }};
    // In turn: a local file, something a command could take for an option, nothing at all, an
    // address with a space, and one proper address. The browser callback only records, so nothing
    // is really opened.
    for (const char* address : {"file:///etc/passwd", "--help", "", "https://a b", "https://localhost/?id=1"}) {
        ErrorOf([&] { host.OpenAddress(address); });
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://localhost/?id=1"));
}

}  // namespace
}  // namespace Engine
