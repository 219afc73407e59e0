/*
 * Plays the game through its menus, level after level, as a player would. PlayCampaign repeats
 * PlayLevel until the level is won; each try buys skills, starts the level, leaves the fight to
 * FightBot and reads the outcome from the panel that follows. Each of these steps starts from the
 * home screen, which is why BuySkills and PlayLevel both end with GoHome.
 */
#include "Campaign.h"

#include "GameState.h"
#include "economy/skills/SkillManager.h"

namespace Playtest {

namespace {

constexpr int mostTries = 8;

void Press(Session& session, std::string_view name) {
    session.Click(name);
    session.WatchAd();
}

/// The name of a skill that is for sale and within the player's means; empty when there is none.
std::string AffordableSkill() {
    const auto skills = GameCores::SkillSys::SkillManager::Instance();
    std::shared_ptr<GameCores::SkillSys::SkillInfoAsset> skill;
    for (int i = 0; skills->TryGetRecommendSkill(i, skill); ++i) {
        if (skill->cost.amount <= Cash()) return skill->elementName;
    }
    return "";
}

void BuySkills(Session& session) {
    // Without this check the hero menu would be opened and closed before every try for nothing.
    if (AffordableSkill().empty()) return;
    Press(session, "Hero");
    session.WaitForPanel("UiMenuHero");
    // The offer is worked out again after each purchase, as both the cash and the recommended
    // skills may have changed. If the same skill is still on offer, the purchase did not go
    // through, and without the exception the loop would never end.
    for (std::string skill; !(skill = AffordableSkill()).empty();) {
        session.Click("Skill " + skill);
        session.Click("Buy");
        if (AffordableSkill() == skill) throw EngineError("{} could not be bought", skill);
    }
    GoHome(session);
}

/// True for a win.
bool PlayLevel(Session& session, FightBot::Style style, int tries) {
    BuySkills(session);
    Press(session, "Play");
    session.WaitForPanel("UiMenuPlay");
    const double start = Time::Unscaled();
    const float lowestHp = FightBot::Fight(session, style);

    // Taken before leaving the level, as are the seconds, so that the time spent in menus does not
    // count.
    const Json report = Report();
    const double seconds = Time::Unscaled() - start;
    session.RunUntil([] { return SettledPanel().starts_with("UiMenuLevel"); }, 10);
    // Any other panel counts as a loss.
    const bool isWon = CurrentPanel() == "UiMenuLevelCompleted";
    if (isWon) {
        Log::Info("campaign: won level {} in {:.0f} s with {:.0f} hit points ({:.0f} at the lowest), after {} losses",
                  report.At("level").AsInteger(), seconds, report.At("hero_hp").AsFloat(), lowestHp, tries);
    }
    GoHome(session);
    return isWon;
}

}  // namespace

void PlayCampaign(Session& session, int levels, FightBot::Style style) {
    session.WaitForPanel("UiMenuHome");
    for (int level = 0; level < levels; ++level) {
        for (int tries = 0; !PlayLevel(session, style, tries);) {
            // The count rises after each loss, so the eighth loss in a row on one level ends the
            // campaign.
            if (++tries == mostTries)
                throw EngineError("level {} was lost {} times", Report().At("level").AsInteger(), tries);
        }
    }
}

void GoHome(Session& session) {
    // Each step deals with one panel and then looks again, and the limit keeps two panels that
    // lead to each other from going on forever.
    for (int step = 0; step < 12; ++step) {
        session.WatchAd();
        session.RunUntil([] { return !SettledPanel().empty(); }, 30);
        const std::string panel = SettledPanel();
        if (panel == "UiMenuHome") return;

        // This stands apart from the chain below: once the chest is opened, the same step goes on
        // to press escape.
        if (panel == "UiMenuWinChest" && IsWithinReach("Chest 1/Open")) session.Click("Chest 1/Open");
        if (panel == "UiMenuPause") {
            // Escape would only close the pause menu and return to the level, so this panel is
            // left by its button.
            session.Click("Exit");
        } else if (panel == "UiMenuPlay" && !IsLevelRunning()) {
            session.Run(2);
        } else {
            session.Key("escape");
        }
    }
    throw EngineError("there is no way home from {}", CurrentPanel());
}

}  // namespace Playtest
