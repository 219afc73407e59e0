/*
 * Fights through a running level on sightings that are a reaction time old. Once a frame Spar has
 * Observe store a glance at the living enemies in memory, and hands the oldest glance kept to Act.
 * Act turns the camera, then dodges, uses a skill, walks or attacks, and the first of these that
 * applies ends its turn. Enemy places come from the old glance, while the hero's own place and
 * cooldowns are read fresh. Presses go out through hands, and MayPress spaces them.
 */
#include "FightBot.h"

#include "GameState.h"
#include "combat/abilities/MBossGorvaldRageAbility.h"
#include "combat/abilities/MBossGorvaldUnstoppableAbility.h"
#include "combat/abilities/MKnockAbility.h"
#include "combat/abilities/MSkillBasicAbility.h"
#include "combat/abilities/MSkillEvasionAbility.h"
#include "combat/abilities/MSkillWebShotAbility.h"
#include "combat/character/MCharacterManager.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Camera.h"

namespace Playtest {

using namespace MCharacterController;

namespace {

/// Real seconds.
constexpr double longestLevel = 900, never = std::numeric_limits<double>::infinity();
/// Metres within which the attack button does the walking.
constexpr float attackRange = 4.5f;
/// Degrees a second.
constexpr float fastestLook = 160;

template <class Ability>
bool IsDoing(const MCharacter& character) {
    return std::ranges::any_of(character.ActiveAbilities(),
                               [](const auto& ability) { return ability->template Is<Ability>(); });
}

Vec3 HeroPlace() {
    return Hero()->Owner().Position();
}

// Leaves out the height, so lengths and angles taken from it are measured on the ground.
Vec3 LevelWayTo(Vec3 place) {
    return ProjectOnPlane(place - HeroPlace(), Axis::up);
}

}  // namespace

// An unknown name throws, so a typing error in a script cannot pass for the expert. Fields that a
// style does not name keep their defaults: "attacks" still reacts after 0.2 s.
FightBot::Style FightBot::Style::Named(std::string_view name) {
    if (name == "casual") return {.reactionTime = 0.35, .pressInterval = 0.35, .skillInterval = 7, .attention = 0.5f};
    if (name == "attacks") return {.usesSkills = false};
    if (!name.empty()) throw EngineError("\"{}\" is no style of play", name);
    return {};
}

// A level that still runs when Spar returns has used up its 900 s, and that counts as a failure.
float FightBot::Fight(Session& session, Style style) {
    const float lowestHp = Spar(session, style, longestLevel);
    if (IsLevelRunning()) throw EngineError("the level was neither won nor lost in {} s", longestLevel);
    return lowestHp;
}

// The work is done inside the test that RunUntil calls once before each frame, so the bot sees and
// acts once a frame.
float FightBot::Spar(Session& session, Style style, double seconds) {
    if (!session.RunUntil(IsLevelRunning, 5)) throw EngineError("no level is running");
    FightBot bot(style);
    float lowestHp = Hero()->CurrentHp();
    session.RunUntil(
        [&] {
            // Read before the check for the end, so that the blow which ends the level still
            // counts.
            lowestHp = std::min(lowestHp, Hero()->CurrentHp());
            if (!IsLevelRunning()) return true;
            bot.Observe();
            // Observe drops a glance once the next one is old enough too, so the front is the
            // freshest that the bot may know. Until the first glance has aged, it does nothing.
            if (bot.memory.front().time <= Time::Unscaled() - style.reactionTime) bot.Act(bot.memory.front().foes);
            return false;
        },
        seconds);
    return lowestHp;
}

// An attack gets its start time, and its one draw against attention, in the first frame that shows
// it. An overlooked one starts at infinity, so its threatSeconds stay negative and Dodge ignores
// it. When the threat ends its entry goes, and the next attack draws anew; one that follows
// without a gap keeps the old start.
void FightBot::Observe() {
    const double now = Time::Unscaled();
    Glance& glance = memory.emplace_back(Glance{now});
    for (const Ref<MCharacter>& enemy : MCharacterManager::Instance()->CharactersTagged("Enemy")) {
        if (enemy->CurrentHp() <= 0) continue;
        const bool isCharging = IsDoing<MBossGorvaldUnstoppableAbility>(*enemy);
        // An attack ability that is still walking up shows no wind-up.
        const bool isThreat = isCharging || IsDoing<MBossGorvaldRageAbility>(*enemy) ||
                              (IsDoing<MSkillBasicAbility>(*enemy) && !enemy->IsMoving());
        const uint32_t slot = enemy->GetObjectId().slot;
        if (!isThreat) threatStarts.erase(slot);
        if (isThreat && !threatStarts.contains(slot))
            threatStarts[slot] = chance.Value() <= style.attention ? now : never;
        const double threatSeconds = isThreat ? now - threatStarts[slot] : -1;
        glance.foes.push_back(
            {enemy->Owner().Position(), static_cast<float>(threatSeconds), isCharging, IsDoing<MKnockAbility>(*enemy)});
    }
    while (memory.size() > 1 && memory[1].time <= now - style.reactionTime) memory.pop_front();
}

void FightBot::Act(const std::vector<Foe>& foes) {
    if (foes.empty()) return hands->Move(Vec2(0), false);
    // A foe who is down counts as 4 m farther off: one standing at 6 m is chosen before one lying
    // at 3 m, which counts as 7.
    const Foe target = std::ranges::min(
        foes, {}, [](const Foe& foe) { return Distance(foe.position, HeroPlace()) + (foe.isDown ? 4.0f : 0); });

    const float bearing =
        SignedAngle(ProjectOnPlane(Camera::Main()->Owner().Forward(), Axis::up), LevelWayTo(target.position), Axis::up);
    const float mostTurn = fastestLook * Time::UnscaledDelta();
    // Within 25 degrees the view is left alone. Beyond that it turns at 160 degrees a second at
    // most, which is about 2.7 degrees a frame at 60 frames a second.
    if (std::abs(bearing) > 25) hands->Look(Clamp(bearing, -mostTurn, mostTurn));

    // Returns at once, because a later Move would replace the sidestep that Dodge has just
    // steered.
    if (style.usesSkills && Dodge(foes)) return;
    if (style.usesSkills && Time::Unscaled() >= nextSkill && UseSkills(foes, target)) {
        nextSkill = Time::Unscaled() + style.skillInterval;
        return;
    }
    if (Distance(target.position, HeroPlace()) > attackRange) return WalkTo(target.position);
    hands->Move(Vec2(0), false);
    if (MayPress()) hands->Attack();
}

// A charge is dodged at any stage within 6 m, another blow only within 3.2 m and in its time
// window. Use presses the button as part of the test, so it comes last; the sidestep then goes at
// right angles to the way to the foe.
bool FightBot::Dodge(const std::vector<Foe>& foes) {
    for (const Foe& foe : foes) {
        const Vec3 way = LevelWayTo(foe.position);
        const bool isComing =
            foe.threatSeconds >= 0 && (foe.isCharging ? Length(way) < 6 : IsAboutToLand(foe) && Length(way) < 3.2f);
        if (!isComing || !Use<MSkillEvasionAbility>()) continue;
        Steer(Cross(Axis::up, way), false);
        return true;
    }
    return false;
}

// The glance is old, so the reaction time is added to estimate the wind-up now. At 0.2 s the bot
// dodges what it saw between 0.2 and 0.6 s into the blow; at 0.35 s, between 0.05 and 0.45 s.
bool FightBot::IsAboutToLand(const Foe& foe) const {
    // A dodge at the first sign of a slow blow is over before the blow comes.
    const double windUp = foe.threatSeconds + style.reactionTime;
    return windUp > 0.4 && windUp < 0.8;
}

// Tries the skills in order and stops at the first that is pressed. From 2.5 to 7 m the web shot
// is thus the second choice, and from 7 to 10 m the only one.
bool FightBot::UseSkills(const std::vector<Foe>& foes, const Foe& target) {
    const auto near = std::ranges::count_if(
        foes, [](const Foe& foe) { return !foe.isDown && Length(LevelWayTo(foe.position)) < 3.5f; });
    const float distance = Length(LevelWayTo(target.position));
    if (target.isDown) return false;
    if ((near >= 2 || (near == 1 && foes.size() == 1)) && Use<MBossGorvaldRageAbility>()) return true;
    if (distance > 2.5f && distance < 7 && Use<MBossGorvaldUnstoppableAbility>()) return true;
    return distance > 2.5f && distance < 10 && Use<MSkillWebShotAbility>();
}

// Heads for the first corner of the path that is more than 0.4 m away, since a nearer one is as
// good as reached. Without such a corner it goes straight for the goal. Sprinting is decided
// first, by the distance to the goal and not to the corner.
void FightBot::WalkTo(Vec3 goal) {
    const bool isFar = Distance(goal, HeroPlace()) > 10;
    if (NavMeshPath path; NavMesh::CalculatePath(HeroPlace(), goal, path)) {
        const auto next = std::ranges::find_if(path.corners.begin() + 1, path.corners.end(),
                                               [](Vec3 corner) { return Length(LevelWayTo(corner)) > 0.4f; });
        if (next != path.corners.end()) goal = *next;
    }
    Steer(LevelWayTo(goal), isFar);
}

// Splits a world direction into right and forward of the camera, as Move wants it. Its length does
// not matter, since both kinds of hands normalize it.
void FightBot::Steer(Vec3 direction, bool sprint) {
    const Vec3 forward = Normalized(ProjectOnPlane(Camera::Main()->Owner().Forward(), Axis::up));
    hands->Move({Dot(direction, Cross(Axis::up, forward)), Dot(direction, forward)}, sprint);
}

template <class Ability>
bool FightBot::Use() {
    for (int slot = 0; slot < MPlayerController::skillSlotCount; ++slot) {
        const Ref<AMCharacterSkillAbility> skill = Hero()->GetCharacterSkill(slot);
        // MayPress has to stay last: when it says yes it starts the wait for the next press, which
        // a skill that is not ready must not use up.
        if (!skill || !skill->Is<Ability>() || skill->IsActive() || !skill->Skill_CooldownReady() || !MayPress())
            continue;
        hands->Skill(slot);
        return true;
    }
    return false;
}

// A yes counts as a press, so ask only when the press will follow. Attacks, skills and dodges
// share the one interval.
bool FightBot::MayPress() {
    if (Time::Unscaled() < nextPress) return false;
    nextPress = Time::Unscaled() + style.pressInterval;
    return true;
}

}  // namespace Playtest
