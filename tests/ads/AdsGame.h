#pragma once

#include "ads/core/IAAAPI.h"
#include "ads/core/IAAManager.h"
#include "engine/ui/Ui.h"
#include "kits/local/StandInSettings.h"
#include "support/JournalLines.h"
#include "support/TestInput.h"
#include "support/game/TestGame.h"

namespace MySystem::PluginSys::IAASys {

/// The shipped services over their stand-ins, without the game's screens.
struct AdsGame : TestGame {
    using TestGame::TestGame;

    /// Runs until the first ads have loaded and an interstitial is no longer too early. `changes` is laid over the
    /// root.
    void StartAds(std::string_view changes = "{}") {
        Json root =
            Json::Parse(R"({"children": {"Remote": {"RemoteManager": {}}, "Plugins": {"template": "app/plugins"},
                                                 "House ads": {"template": "ads/house"}}})");
        root["children"]["Plugins"]["children"]["Ads"]["IAAManager"]["enable_Debug"] = true;
        root.Merge(Json::Parse(changes));
        Start(root.ToText());
        Run(5);
    }

    static void ForEachNetwork(const std::function<void(Kits::PlaceholderSettings&)>& change) {
        Kits::StandInSettings& settings = Kits::StandInSettings::Current();
        for (auto* network : {&settings.adMob, &settings.appLovinMax, &settings.ironSource}) change(*network);
    }

    /// Clicks the close button, if it is there to be seen.
    bool CloseAd() {
        const Ref<SceneObject> button = Ui::FindVisible("AdCloseBt");
        if (!button) return false;
        Click(*this, Ui::ScreenCenter(*button));
        Run(0.5);
        return true;
    }

    static IAAManager& Manager() { return *IAAManager::Instance(); }

    static std::string CurrentName(AdType type) {
        const Ref<AAdController> current = Manager().Current(type);
        return current ? current->AdsControllerName() : "none";
    }
};

}  // namespace MySystem::PluginSys::IAASys
