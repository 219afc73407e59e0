/*
 * Starts the application root from its template and reaches the saves and preferences behind it. A
 * restart saves, relaunches on the same data folder and reuses the last additions. Save files are
 * compressed JSON, which the read and write methods unpack and pack.
 */
#include "support/game/TestGame.h"

#include "engine/data/Deflate.h"
#include "engine/platform/Files.h"
#include "engine/platform/Network.h"
#include "engine/platform/Preferences.h"
#include "shell/app/GameManager.h"

namespace MySystem {

SceneObject& TestGame::CreateRoot(const std::string& additions) {
    lastAdditions = additions;
    Network::Current().isReachable = [] { return true; };
    Json root = Json::Parse(additions);
    // Set after parsing, so a "template" among the additions cannot take its place.
    root["template"] = "app/application";
    return Spawn(root.ToText());
}

SceneObject& TestGame::Start(const std::string& additions) {
    SceneObject& root = CreateRoot(additions);
    std::string exceptions;
    const LogSink sink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Exception) exceptions += text;
    });
    EXPECT_TRUE(RunUntil([] { return GameManager::Instance()->IsInitialized(); }));
    // An exception is left for the test to take.
    if (exceptions.empty()) TakeErrors();
    return root;
}

SceneObject& TestGame::Restart() {
    GameManager::SaveData();
    Relaunch();
    return Start(lastAdditions);
}

std::string TestGame::ReadSave(std::string_view fileName) const {
    return Deflate::Decompress(Files::Read(DataFolder() / fmt::format("{}.data", fileName)), SIZE_MAX);
}

void TestGame::WriteSave(std::string_view fileName, std::string_view json) const {
    Files::Write(DataFolder() / fmt::format("{}.data", fileName), Deflate::Compress(json));
    // The digest was stored for the earlier contents, so it is dropped along with them.
    RemovePreference(fmt::format("{}.digest", fileName));
}

void TestGame::RemovePreference(std::string_view key) const {
    // A running application is asked to remove the key itself. Otherwise the entry is cut out of
    // the file, and a missing file means there is nothing to do.
    if (IsRunning()) return Preferences::Remove(key);
    const std::filesystem::path file = DataFolder() / "preferences.json";
    if (!Files::Exists(file)) return;
    Json preferences = Json::Parse(Files::Read(file));
    preferences.AsObject().Remove(key);
    Files::Write(file, preferences.ToIndentedText());
}

}  // namespace MySystem
