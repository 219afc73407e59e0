/*
 * Keeps the preferences in memory and in one JSON file in the data folder. `Store` loads the file
 * when it is constructed; getters and setters then work on the values in memory, and only `Flush`
 * writes. The store's mutex guards each access. `isChanged` spares needless writes, and `isUnread`
 * forbids writing over a file whose content could not be loaded or set aside.
 */
#include "engine/platform/Preferences.h"

#include <mutex>

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/platform/Files.h"
#include "engine/platform/Host.h"

namespace Engine::Preferences {

namespace {

struct Store {
    Store() {
        // No file is an ordinary start with no values, and `Flush` may create one.
        if (!Files::Exists(file)) return;
        std::string text;
        try {
            text = Files::Read(file);
        } catch (const EngineError& error) {
            // It may hold everything yet, and be readable again at the next launch.
            Log::Error("{} cannot be read, and is not written this time: {}", file.string(), error.what());
            isUnread = true;
            return;
        }
        try {
            values = Json::Parse(text).AsObject();
        } catch (const EngineError& error) {
            Log::Error("{} is damaged: {}", file.string(), error.what());
            // What cannot be set aside is not written over: saves then go to their files alone, as when it is unread.
            isUnread = !Guarded([&] { Log::Error("It is set aside as {}", Files::SetAside(file).string()); });
            if (isUnread) Log::Error("{} is not written this time, since it could not be set aside", file.string());
        }
    }

    std::filesystem::path file = Host::Current().dataFolder / "preferences.json";
    std::mutex mutex;
    Json::Members values;
    bool isChanged = false;
    bool isUnread = false;
};

// Returns a copy, so the value stays valid after the lock is released. A missing key gives null.
Json Get(std::string_view key) {
    Store& store = AppLocal<Store>();
    const std::lock_guard lock(store.mutex);
    const Json* value = store.values.Find(key);
    return value ? *value : Json();
}

void Set(std::string_view key, Json value) {
    Store& store = AppLocal<Store>();
    const std::lock_guard lock(store.mutex);
    // A new key starts as null, so it counts as a change unless null is being set. The comparison
    // must come before the move.
    Json& held = store.values[std::string(key)];
    store.isChanged |= held != value;
    held = std::move(value);
}

}  // namespace

bool IsWritten() {
    Store& store = AppLocal<Store>();
    const std::lock_guard lock(store.mutex);
    return !store.isUnread;
}

bool Has(std::string_view key) {
    return !Get(key).IsNull();
}

int GetInt(std::string_view key, int fallback) {
    const Json value = Get(key);
    // An integer beyond `int`, such as 3000000000, gives the fallback instead of being cut short.
    return value.IsInteger() && std::in_range<int>(value.AsInteger()) ? static_cast<int>(value.AsInteger()) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json value = Get(key);
    // A number held as an integer gives the fallback: the kind must match, as in `GetInt`.
    return value.IsNumber() && !value.IsInteger() ? value.AsFloat() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json value = Get(key);
    return value.IsString() ? value.AsString() : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}
void SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Remove(std::string_view key) {
    Store& store = AppLocal<Store>();
    const std::lock_guard lock(store.mutex);
    // `|=` keeps an earlier change that is still unsaved.
    store.isChanged |= store.values.Remove(key);
}

void Flush() {
    Store& store = AppLocal<Store>();
    const std::lock_guard lock(store.mutex);
    if (!store.isChanged || store.isUnread) return;
    // If this throws, `isChanged` stays true and the next `Flush` tries again.
    Files::Write(store.file, Json(store.values).ToIndentedText());
    store.isChanged = false;
}

}  // namespace Engine::Preferences
