/*
 * Forwards requests to the functions that `Connect` stored, answering false or doing nothing for
 * one that is not set. The notices do not pass through that table: they live in `AppLocal`
 * storage, so they can be subscribed to before the root is connected.
 */
#include "framework/core/GameRoot.h"

namespace MySystem {
namespace {

struct Notices {
    Event<> onApplicationFocus_True, onApplicationFocus_False, onSaveData;
};

/// Code, not state: the same for every launch.
GameRoot::Calls connected;

}  // namespace

// Replaces the whole table, so a function left null in `calls` is disconnected, not kept from
// before.
void GameRoot::Connect(const Calls& calls) {
    connected = calls;
}

Event<>& GameRoot::OnApplicationFocus_True() {
    return AppLocal<Notices>().onApplicationFocus_True;
}

Event<>& GameRoot::OnApplicationFocus_False() {
    return AppLocal<Notices>().onApplicationFocus_False;
}

Event<>& GameRoot::OnSaveData() {
    return AppLocal<Notices>().onSaveData;
}

bool GameRoot::Exists() {
    return connected.exists && connected.exists();
}

bool GameRoot::IsStarted() {
    return connected.isStarted && connected.isStarted();
}

bool GameRoot::EnableTestMode() {
    return connected.enableTestMode && connected.enableTestMode();
}

void GameRoot::SaveData() {
    if (connected.saveData) connected.saveData();
}

void GameRoot::DisableFocus() {
    if (connected.disableFocus) connected.disableFocus();
}

void GameRoot::OpenURL(const std::string& url) {
    if (connected.openURL) connected.openURL(url);
}

}  // namespace MySystem
