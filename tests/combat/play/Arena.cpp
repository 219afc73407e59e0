/*
 * Loads the arena, adds its navigation data to the map, and gives the hero his four skills and his
 * controls, so that a test starts with him ready to fight. Enemies are spawned facing him, and a
 * Dummy is an Enemy whose control is switched off. Clicks go through the simulated mouse, as a
 * player's would.
 */
#include "Arena.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "support/TestInput.h"

namespace MCharacterController {

Arena::Arena(double fps) {
    framesPerSecond = fps;
    Scenes::Load("scenes/arena");
    Frames(2);
    NavMesh::AddData(*Assets::Load<const NavMeshData>("navigation/arena.nav"), *Scenes::Find("Map"));

    hero = Scenes::Find("Hero")->Require<MPlayerController>();
    int slot = 0;
    for (const char* skill : {"MSkillEvasionAbility", "MSkillWebShotAbility", "MBossGorvaldRageAbility",
                              "MBossGorvaldUnstoppableAbility"}) {
        hero->SetCharacterSkill(slot++, skill);
    }
    hero->ActiveControl(true);
    Run(0.2);
}

MCharacter& Arena::Enemy(std::string_view kind, Vec3 position) {
    // The enemy looks along the line to where the hero is now, so position must differ from the
    // hero's.
    const Placement placement{position, LookRotation(PlaceOf(*hero) - position)};
    auto& enemy = Instantiate(fmt::format("characters/{}", kind), nullptr, placement).Require<MCharacter>();
    enemy.Initialized();
    return enemy;
}

MCharacter& Arena::Dummy(std::string_view kind, Vec3 position) {
    MCharacter& enemy = Enemy(kind, position);
    enemy.ActiveControl(false);
    Run(0.3);
    return enemy;
}

void Arena::Attack() {
    Tap(*this, "<Mouse>/leftButton");
}

bool Arena::AttackUntil(const std::function<bool()>& done, double seconds) {
    // Counts unscaled time, so slow motion does not stretch the limit. done is polled for 0.3 s
    // after each click, and the last wait may run slightly past the end.
    for (const double end = Time::Unscaled() + seconds; Time::Unscaled() < end;) {
        Attack();
        if (RunUntil(done, 0.3)) return true;
    }
    return false;
}

const std::string& StateOf(const MCharacter& character) {
    return character.Anim().CurrentStateName();
}

}  // namespace MCharacterController
