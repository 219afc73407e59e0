#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "Hands.h"
#include "Session.h"

namespace Playtest {

/// Plays a level with a player's controls and a player's delay: all that it knows of the enemies is a reaction time
/// old.
class FightBot {
public:
    enum class Style {
        /// Dodges, and uses whatever skills it has.
        Full,
        /// Only walks up and attacks.
        Attacks,
    };

    /// Until the level is won or lost.
    static void Fight(Session& session, Style style = Style::Full);

private:
    struct Foe {
        Vec3 position;
        /// Seconds since its present attack or charge began to show; negative while it makes none.
        float threatSeconds;
        bool isCharging, isDown;
    };

    struct Glance {
        double time;
        std::vector<Foe> foes;
    };

    explicit FightBot(Style style) : style(style) {}

    void Observe();
    void Act(const std::vector<Foe>& foes);
    bool Dodge(const std::vector<Foe>& foes);
    bool UseSkills(const std::vector<Foe>& foes, const Foe& target);
    void WalkTo(Vec3 goal);
    void Steer(Vec3 direction, bool sprint);
    /// Presses the button of that skill, if it is in a slot and ready.
    template <class Ability>
    bool Use();
    bool MayPress();

    Style style;
    std::unique_ptr<Hands> hands = Hands::Create();
    std::deque<Glance> memory;
    /// When each enemy that is attacking began to, by its slot.
    std::map<uint32_t, double> threatStarts;
    double nextPress = 0;
};

}  // namespace Playtest
