#pragma once

#include "framework/core/Prelude.h"

namespace Engine {
class UiText;
}

namespace MySystem::PluginSys::IAASys::AdOfflineSys {

/// One view of a promoted app.
class AAdOfflineView : public Component {
public:
    static void Describe(Type<AAdOfflineView>& type);

    void LateStart(int index);
    virtual void ShowAd() { Owner().SetActive(true); }
    void HideAd() { Owner().SetActive(false); }

    virtual void OnClick_OpenURL() = 0;
    void OnClick_Info() {}
    virtual void OnClick_Close() {}

protected:
    /// Its app's place in the manager's list. Content sets an icon's; at -1 the store button does nothing.
    int index = -1;
};

class AdOfflineBanner : public AAdOfflineView {
public:
    void OnClick_OpenURL() override;
};

class AdOfflineIcon : public AAdOfflineView {
public:
    void OnClick_OpenURL() override;
};

/// A full-screen view. It counts down on the calendar, since the game's time stands still beneath it.
class AAdOfflineCountdown : public AAdOfflineView {
public:
    static void Describe(Type<AAdOfflineCountdown>& type);

    void ShowAd() override;
    void OnClick_Close() override;

protected:
    // Both in seconds from the show.
    virtual float SkipTime() const = 0;
    virtual float Length() const = 0;
    virtual void OnClosed(bool hasRunOut) = 0;

private:
    void OnFrame() override { Refresh(); }
    void Refresh();
    double Elapsed() const { return (Time::UtcNow() - showDateTime).TotalSeconds(); }

    Ref<SceneObject> closeBt_Obj;
    Ref<UiText> description_TMP;
    DateTime showDateTime;
};

class AdOfflineInterstitial : public AAdOfflineCountdown {
public:
    static void Describe(Type<AdOfflineInterstitial>& type);

    void OnClick_OpenURL() override;

protected:
    float SkipTime() const override { return interstitial_SkipTime; }
    float Length() const override { return interstitial_SkipTime; }
    void OnClosed(bool hasRunOut) override;

private:
    float interstitial_SkipTime = 3;
};

class AdOfflineRewarded : public AAdOfflineCountdown {
public:
    static void Describe(Type<AdOfflineRewarded>& type);

    void OnClick_OpenURL() override;

protected:
    float SkipTime() const override { return rewarded_SkipTime; }
    float Length() const override { return rewarded_RewardTime; }
    void OnClosed(bool hasRunOut) override;

private:
    float rewarded_RewardTime = 10;
    float rewarded_SkipTime = 3;
};

}  // namespace MySystem::PluginSys::IAASys::AdOfflineSys
