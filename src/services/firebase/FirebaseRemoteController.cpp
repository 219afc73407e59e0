/*
 * Fetches the remote configuration and writes its values into the preferences. `Initialize` starts
 * `TFetch`, which activates a successful fetch and calls `UpdateRemoteData`; that passes each key
 * to `UpdateRemote`, where `Parse` turns the text into the preference's type. The two result flags
 * tell pollers how far this has come.
 */
#include "services/firebase/FirebaseRemoteController.h"

#include "engine/core/Text.h"
#include "engine/platform/Preferences.h"
#include "kits/Kit.h"
#include "kits/firebase/IFirebaseRemoteConfig.h"
#include "services/analytics/AdRevenueInfo.h"
#include "services/remote/RemotePrefs.h"

namespace MySystem::PluginSys::FirebaseSys {

using namespace RemoteSys;
using Kits::FetchInfo;

namespace {

// Gives no value when the text does not fit the type. For a bool, " true " is accepted in any
// case, but "1" is not.
template <class Value>
std::optional<Value> Parse(const std::string& text) {
    std::string_view word = Trimmed(text);
    if constexpr (std::is_same_v<Value, std::string>) {
        // Strings are returned whole, untrimmed, and so never fail to parse.
        return text;
    } else if constexpr (std::is_same_v<Value, bool>) {
        if (EqualsIgnoringCase(word, "True")) return true;
        if (EqualsIgnoringCase(word, "False")) return false;
        return std::nullopt;
    } else {
        // A single leading plus is taken off before parsing, so "+15" is read as 15.
        if (word.starts_with('+')) word.remove_prefix(1);
        const std::optional<Value> number = ParseNumber<Value>(word);
        // Infinity and NaN are refused even if they parse, so they never reach the preferences.
        return number && std::isfinite(*number) ? number : std::nullopt;
    }
}

// Any other failure reason is passed over without a log line.
void LogFailure(const FetchInfo& info) {
    if (info.failureReason == FetchInfo::FailureReason::Throttled) {
        Log::Error("Fetch throttled until {}", info.throttledEndTime.ToString());
    } else if (info.failureReason == FetchInfo::FailureReason::Error) {
        Log::Error("Fetch failed for unknown reason");
    }
}

}  // namespace

void FirebaseRemoteController::Initialize() {
    if (!IsEnabled()) return;
    firebaseRemoteConfig = Kits::Find<Kits::IFirebaseRemoteConfig>();
    if (!firebaseRemoteConfig) return;
    isRemoteConfig_Result = isRemoteConfig_Success = false;
    Start(TFetch());
}

Task<> FirebaseRemoteController::TFetch() {
    Kits::Answer<void> fetch = firebaseRemoteConfig->Fetch(TimeSpan());
    try {
        co_await Kits::Await(std::move(fetch));
        Log::Info("Fetch completed successfully!");
    } catch (const std::exception& failure) {
        Log::Info(Kits::IsCancellation(failure) ? "Fetch canceled." : "Fetch encountered an error.");
    }

    // Read even after an exception, because the recorded status, not the exception, decides the
    // outcome.
    const FetchInfo info = firebaseRemoteConfig->LastFetch();
    if (info.status == FetchInfo::Status::Pending) {
        Log::Info("Latest Fetch call still pending.");
    } else if (info.status == FetchInfo::Status::Failure) {
        LogFailure(info);
        isRemoteConfig_Result = true;
    } else {
        co_await Kits::Await(firebaseRemoteConfig->Activate());
        Log::Info("Remote data loaded and ready (last fetch time {}).", info.fetchTime.ToString());
        // Nothing is awaited between raising the flags and copying the values, so code on the same
        // thread that sees them raised also finds the preferences updated.
        isRemoteConfig_Result = isRemoteConfig_Success = true;
        UpdateRemoteData();
    }
}

void FirebaseRemoteController::UpdateRemoteData() {
    // The type of each `defaultValue` selects the instance of `UpdateRemote`, and with it the way
    // the remote text is parsed.
    const auto update = [this](const auto&... prefs) { (UpdateRemote(prefs.key, prefs.defaultValue), ...); };
    update(RemotePrefs::Razuve_threshold, RemotePrefs::AdsPriority_AppOpen, RemotePrefs::AdsPriority_Banner,
           RemotePrefs::AdsPriority_Native, RemotePrefs::AdsPriority_Interstitial, RemotePrefs::AdsPriority_Reward,
           RemotePrefs::AdsPriority_RewardInterstitial, RemotePrefs::AdsAllow_AppOpen_OpenGame,
           RemotePrefs::AdsAllow_AppOpen_FocusGame, RemotePrefs::AdsParam_AppOpen_CycleShowTime);

    // `UpdateRemoteString` turns the literal into a `std::string`; calling `UpdateRemote` directly
    // would deduce a character array.
    UpdateRemoteString(RemoteKeys::AdsParam_Interstitial_ConditionalData, "");
    update(RemotePrefs::AdsParam_Interstitial_ConditionalDefault);
    // Called after the two writes above, so that the new values are already stored.
    RemotePrefs::Update_AdsParam_Interstitial_ConditionalData();

    using enum IAASys::AdControllerType;
    // The enumerator's name is the end of the key, as in the prefix followed by "AdMob", so
    // renaming an enumerator changes which remote value is read.
    for (const auto controller : {None, AdMob, IronSource, ApplovinMax, AdsOffline}) {
        UpdateRemoteString(RemoteKeys::AdController_RemoteIds + std::string(EnumName(controller)), "");
    }

    UpdateRemoteString(RemoteKeys::Ui_PopupRate_ConditionalData, "");
    RemotePrefs::Update_Ui_PopupRate_ConditionalData();
}

template <class Value>
void FirebaseRemoteController::UpdateRemote(const std::string& key, const Value& defaultValue) {
    // Each key is guarded by itself, so one that fails does not stop the keys after it.
    Guarded([&] {
        const RemotePref<Value> pref{key};
        const std::string text = Kits::Get<Kits::IFirebaseRemoteConfig>().Value(key);
        if (text.empty()) {
            if (!Preferences::Has(key)) pref.Set(defaultValue);
        } else if (const std::optional<Value> value = Parse<Value>(text)) {
            pref.Set(*value);
        } else {
            Log::Warning("The remote value {} is not of its type, so the stored one stays", key);
        }
    });
}

void FirebaseRemoteController::UpdateRemoteFloat(const std::string& key, float defaultValue) {
    UpdateRemote(key, defaultValue);
}
void FirebaseRemoteController::UpdateRemoteString(const std::string& key, const std::string& defaultValue) {
    UpdateRemote(key, defaultValue);
}
void FirebaseRemoteController::UpdateRemoteBoolean(const std::string& key, bool defaultValue) {
    UpdateRemote(key, defaultValue);
}
void FirebaseRemoteController::UpdateRemoteInt(const std::string& key, int defaultValue) {
    UpdateRemote(key, defaultValue);
}

}  // namespace MySystem::PluginSys::FirebaseSys
