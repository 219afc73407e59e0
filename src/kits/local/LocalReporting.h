#pragma once

#include "kits/firebase/IFirebaseAnalytics.h"
#include "kits/firebase/IFirebaseCrashlytics.h"
#include "kits/marketing/IAdjust.h"
#include "kits/marketing/IAppsFlyer.h"

// These write to the journal what their services would have been sent, less any token or secret.
namespace Kits {

class LocalAnalytics : public IFirebaseAnalytics {
public:
    /// The journal never leaves the device, so it is written either way.
    void SetCollectionEnabled(bool isEnabled) override;
    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const Parameters& parameters) override;
};

class LocalCrashlytics : public IFirebaseCrashlytics {
public:
    void SetCollectionEnabled(bool isEnabled) override;
    void SetUserId(const std::string& userId) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void LogException(const std::exception& exception) override;
    void LogMessage(const std::string& message) override;
};

class LocalAdjust : public IAdjust {
public:
    void Start(const Configuration& configuration) override;
    void SetDeviceToken(const std::string& token) override;
    void TrackEvent(const Event& event) override;
    void TrackAdRevenue(const AdRevenue& adRevenue) override;
};

class LocalAppsFlyer : public IAppsFlyer {
public:
    void SetCustomerUserId(const std::string& userId) override;
    void SendEvent(const std::string& name, const TextParameters& values) override;
};

}  // namespace Kits
