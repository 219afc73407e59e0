#pragma once

#include "framework/core/ASingleton.h"
#include "services/firebase/IFirebaseController.h"

namespace Kits {
class IFirebaseRemoteConfig;
}

namespace MySystem::PluginSys::FirebaseSys {

/// Fetches the remote values once in a run and copies them into the preference store, where `RemotePrefs` reads them.
class FirebaseRemoteController : public ASingleton<FirebaseRemoteController>, public Interface::IFirebaseController {
public:
    void Initialize() override;

    /// The fetch has an outcome; one that stays pending never does.
    bool IsRemoteConfig_Result() const { return isRemoteConfig_Result; }
    bool IsRemoteConfig_Success() const { return isRemoteConfig_Success; }

    void UpdateRemoteData();
    // A value that is empty or does not parse leaves the stored one. The default is for a key that was never stored.
    void UpdateRemoteFloat(const std::string& key, float defaultValue);
    void UpdateRemoteString(const std::string& key, const std::string& defaultValue);
    void UpdateRemoteBoolean(const std::string& key, bool defaultValue);
    void UpdateRemoteInt(const std::string& key, int defaultValue);

private:
    Task<> TFetch();
    template <class Value>
    void UpdateRemote(const std::string& key, const Value& defaultValue);

    Kits::IFirebaseRemoteConfig* firebaseRemoteConfig = nullptr;
    bool isRemoteConfig_Result = false, isRemoteConfig_Success = false;
};

}  // namespace MySystem::PluginSys::FirebaseSys
