#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/scene/Component.h"

namespace Engine {

/// An application on the virtual clock, with the shipped content, no open scene and a data folder of its own.
/// An exception that is logged fails the test, unless the test takes it with `TakeErrors`.
class TestApp {
public:
    explicit TestApp(const std::function<void(Application::Options&)>& configure = {});
    ~TestApp();

    /// Ends the application, with no focus loss and so no save, and starts another from `options`.
    void Relaunch();
    void End() { application.reset(); }
    bool IsRunning() const { return application.has_value(); }
    Application* operator->() { return &application.value(); }
    const std::filesystem::path& DataFolder() const { return options.host.dataFolder; }

    void Frames(int count = 1);
    void Run(double seconds);
    /// Runs frames until `test` holds. False when that much real time passes first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& test, double seconds = 30);

    /// Instantiates an object written as in a template file.
    SceneObject& Spawn(std::string json, SceneObject* parent = nullptr);

    /// Everything logged so far, a line each.
    std::string LogText() const;
    bool Logged(std::string_view text) const { return LogText().find(text) != std::string::npos; }
    /// The errors and exceptions logged since the last call, a line each.
    std::string TakeErrors();

    Application::Options options;
    double framesPerSecond = 60;

private:
    mutable std::mutex mutex;
    std::string log, errors, exceptions;
    LogSink sink;
    std::optional<Application> application;
    int spawned = 0;
};

/// The text of the exception that `action` throws, or "" when it throws none.
std::string ErrorOf(const std::function<void()>& action);

}  // namespace Engine
