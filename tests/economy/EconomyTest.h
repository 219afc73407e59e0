#pragma once

#include "economy/foundation/GameFoundationData.h"
#include "economy/gamecore/GameCoreManager.h"
#include "shell/app/GameManager.h"
#include "support/game/TestGame.h"

namespace GameCores {

/// The game core without its game modes, on the shipped catalog unless a test gives another.
struct EconomyTest : testing::Test {
    /// `children` is laid over those of the game core's template.
    void Start(const std::string& children = "{}") {
        if (!catalog.empty()) Assets::Provide("economy/catalog", catalog);
        game.Start();
        Json core = *Assets::Document("templates/game_core");
        Json::Members& controllers = core["children"].AsObject();
        for (const auto& [name, child] : Json::Members(controllers)) {
            if (name != "Economy" && name != "Win chests" && name != "Skills") controllers.Remove(name);
        }
        core["children"].Merge(Json::Parse(children));
        game.Spawn(core.ToText()).Require<GameCoreSys::GameCoreManager>().Initialize();
    }

    void Restart() {
        GameManager::SaveData();
        game.Relaunch();
        Start();
    }

    static int64_t Cash() { return WalletData::Instance()->GetBalance(CurrencyName::Cash); }

    TestGame game;
    std::string catalog;
};

}  // namespace GameCores
