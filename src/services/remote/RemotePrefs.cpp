/*
 * Gives typed access to the cached remote values and turns the two JSON ones into rules for the
 * `RemoteManager`. The value type picks the store's call at compile time. The update methods
 * replace a rule set only when the text yields a usable one, so earlier rules survive a bad text.
 */
#include "services/remote/RemotePrefs.h"

#include "engine/platform/Preferences.h"
#include "services/remote/RemoteJson.h"
#include "services/remote/RemoteManager.h"

namespace MySystem::RemoteSys {

template <class Value>
Value RemotePref<Value>::operator()() const {
    if constexpr (std::is_same_v<Value, std::string>) {
        return Preferences::GetString(key, defaultValue);
    } else if constexpr (std::is_same_v<Value, float>) {
        return Preferences::GetFloat(key, defaultValue);
    } else if constexpr (std::is_same_v<Value, bool>) {
        // The store has no call for booleans here, so they pass as integers: a default of true
        // goes in as 1, and only 1 reads as true.
        return Preferences::GetInt(key, defaultValue) == 1;
    } else {
        return Preferences::GetInt(key, defaultValue);
    }
}

template <class Value>
void RemotePref<Value>::Set(const Value& value) const {
    if constexpr (std::is_same_v<Value, std::string>) {
        Preferences::SetString(key, value);
    } else if constexpr (std::is_same_v<Value, float>) {
        Preferences::SetFloat(key, value);
    } else {
        Preferences::SetInt(key, value);
    }
}

// The template bodies are visible in this file alone, so a further value type needs its own line
// here, or linking fails.
template struct RemotePref<std::string>;
template struct RemotePref<float>;
template struct RemotePref<bool>;
template struct RemotePref<int>;

std::string RemotePrefs::AdController_RemoteIds(const std::string& adControllerTypeName) {
    return Preferences::GetString(RemoteKeys::AdController_RemoteIds + adControllerTypeName);
}

void RemotePrefs::Update_AdsParam_Interstitial_ConditionalData() {
    const char* key = RemoteKeys::AdsParam_Interstitial_ConditionalData;
    // Parsing comes before the check for a manager, so an unreadable text is logged even when
    // there is none.
    auto parsed = ReadRemoteRecord<AdInterConditionalDataConvert>(Preferences::GetString(key), key);
    const Ref<RemoteManager> manager = RemoteManager::Instance();
    // A text without the rules member keeps the current rules, but an empty set of rules replaces
    // them.
    if (manager && parsed && parsed->adInterConditionals) {
        manager->adInterConditionalData = {std::move(*parsed->adInterConditionals)};
    }
}

void RemotePrefs::Update_Ui_PopupRate_ConditionalData() {
    const char* key = RemoteKeys::Ui_PopupRate_ConditionalData;
    auto parsed = ReadRemoteRecord<Ui_PopupRate_ConditionalData>(Preferences::GetString(key), key);
    const Ref<RemoteManager> manager = RemoteManager::Instance();
    // An empty level list counts as no schedule and leaves the current one.
    if (manager && parsed && !parsed->level.empty()) manager->ui_PopupRate_ConditionalData = std::move(*parsed);
}

}  // namespace MySystem::RemoteSys
