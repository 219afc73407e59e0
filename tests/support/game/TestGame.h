#pragma once

#include <string>

#include "support/TestApp.h"

namespace MySystem {

/// A `TestApp` that can start the application root, with its settings, clock and dispatcher but no other service. Its
/// device has a network, on which nobody answers.
class TestGame : public Engine::TestApp {
public:
    using TestApp::TestApp;

    /// Creates the root, with `additions` laid over its template: `{"children": {"Remote": {"RemoteManager": {}}}}`.
    Engine::SceneObject& CreateRoot(const std::string& additions = "{}");
    /// The same, and runs until it is initialised. The errors of a first launch, which finds no save, are taken.
    Engine::SceneObject& Start(const std::string& additions = "{}");
    /// Saves, launches again and starts the same root.
    Engine::SceneObject& Restart();

    /// The JSON text in a save file, such as "SettingData".
    std::string ReadSave(std::string_view fileName) const;
    /// Writes the file as a program that keeps no digest of it would, and leaves its backup as it is.
    void WriteSave(std::string_view fileName, std::string_view json) const;
    /// From the running application's store, or else from the file.
    void RemovePreference(std::string_view key) const;

private:
    std::string lastAdditions = "{}";
};

}  // namespace MySystem
