#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "Hands.h"
#include "Session.h"
#include "engine/math/Random.h"

namespace Playtest {

/// Plays a level with a player's controls and a player's delay: all that it knows of the enemies is a reaction time
/// old.
class FightBot {
public:
    struct Style {
        /// "" is an expert, "casual" is slow and overlooks half of the blows, and "attacks" only walks up and attacks.
        static Style Named(std::string_view name);

        /// Real seconds.
        double reactionTime = 0.2, pressInterval = 0.18;
        /// Real seconds for which it forgets the other skills after one that strikes.
        double skillInterval = 0;
        /// The share of the enemies' attacks that it sees coming.
        float attention = 1;
        bool usesSkills = true;
    };

    /// Until the level is won or lost. Returns the fewest hit points that the hero had.
    static float Fight(Session& session, Style style);
    /// The same, but for that many seconds at most.
    static float Spar(Session& session, Style style, double seconds);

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
    bool IsAboutToLand(const Foe& foe) const;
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
    /// When each enemy that is attacking began to, by its slot; never, for an attack that was overlooked.
    std::map<uint32_t, double> threatStarts;
    /// Its own, so that the game draws the same numbers whoever plays.
    RandomGenerator chance;
    double nextPress = 0, nextSkill = 0;
};

}  // namespace Playtest
