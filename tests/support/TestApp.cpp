/*
 * Runs an application inside a test, in a temporary data folder and with its log captured in
 * strings. The constructor sets up the options and launches, and the frame methods then move the
 * application on by fixed steps. The options and the folder outlive the application, so a relaunch
 * finds what the last one left on disk.
 */
#include "support/TestApp.h"

#include <cstdlib>

#include "engine/assets/Assets.h"
#include "engine/scene/Templates.h"

namespace Engine {

TestApp::TestApp(const std::function<void(Application::Options&)>& configure)
    : sink([this](LogLevel level, std::string_view text) {
          // The readers of these strings take the same mutex, so a line logged from another thread
          // cannot collide with them.
          const std::lock_guard lock(mutex);
          const std::string line = fmt::format("{}\n", text);
          log += line;
          if (level >= LogLevel::Error) errors += line;
          if (level == LogLevel::Exception) exceptions += line;
      }) {
    std::string folder = std::filesystem::temp_directory_path() / "veltrix-test-XXXXXX";
    if (!mkdtemp(folder.data())) throw EngineError("Cannot create {}", folder);
    options.host.dataFolder = folder;
    options.host.browser = nullptr;
    // The same in every build, and wherever the tests' output goes.
    options.host.isDevelopmentBuild = options.host.isDeveloperConsoleVisible = false;
    options.virtualStart = DateTime::FromCalendar({2026, 3, 9, 12});
    // This runs after the defaults, so it can change them, and before the launch that uses them.
    if (configure) configure(options);
    Relaunch();
}

TestApp::~TestApp() {
    // Ending first lets an exception logged during shutdown still reach the check below.
    End();
    std::error_code ignored;
    remove_all(DataFolder(), ignored);
    EXPECT_EQ(exceptions, "") << "Exceptions were logged";
}

void TestApp::Relaunch() {
    End();
    application.emplace(options);
}

void TestApp::Frames(int count) {
    for (int i = 0; i < count; ++i) application->RunFrame(1 / framesPerSecond);
}

void TestApp::Run(double seconds) {
    Frames(RoundToInt(seconds * framesPerSecond));
}

bool TestApp::RunUntil(const std::function<bool()>& test, double seconds) {
    // The limit is counted in frames: 30 seconds at 60 a second allow 1800. The test is asked
    // before the first frame and once more after the last.
    for (int frames = RoundToInt(seconds * framesPerSecond); !test(); Frames()) {
        if (frames-- == 0) return false;
    }
    return true;
}

SceneObject& TestApp::Spawn(std::string json, SceneObject* parent) {
    // A new number for each call keeps a later template from replacing an earlier one.
    const std::string key = fmt::format("spawned{}", ++spawned);
    Assets::Provide("templates/" + key, std::move(json));
    return Instantiate(key, parent);
}

std::string TestApp::LogText() const {
    const std::lock_guard lock(mutex);
    return log;
}

std::string TestApp::TakeErrors() {
    const std::lock_guard lock(mutex);
    // The destructor checks this string, so clearing it is how a test accepts an exception.
    exceptions.clear();
    return std::exchange(errors, {});
}

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace Engine
