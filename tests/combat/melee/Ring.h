#pragma once

#include "combat/abilities/MSkillBasicAbility.h"
#include "combat/character/MCharacter.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMesh.h"
#include "support/TestApp.h"

namespace MCharacterController {

/// A bare floor for the shipped fighters. The hero has no camera or input here: a test sets his latches.
struct Ring : testing::Test {
    Ring() { Build(); }

    void Build() {
        SceneObject& floor =
            app.Spawn(R"({"MCharacterManager": {}, "BoxCollider": {"center": [0, -0.5, 0], "size": [30, 1, 30]}})");
        NavMesh::AddData(NavMeshData::Bake(floor), floor);
    }

    /// `more` is laid over the template.
    MCharacter& Spawn(Json json, const std::string& more) {
        json.Merge(Json::Parse(more));
        MCharacter& character = app.Spawn(json.ToText()).Require<MCharacter>();
        app.Run(0.3);
        return character;
    }

    /// At the origin, facing +z.
    MCharacter& Hero(const std::string& more = "{}") {
        return Spawn(Json::Parse(R"({"template": "characters/hero_body", "MAITarget": {"targetTags": ["Enemy"]},
            "MCharacter": {"cal_RotationSpeed": 12, "rootMotion_MoveRotationMultiplier": 0.5,
                           "colidable_NormalLM": ["Default", "Character"], "colidable_DeadLM": ["Default"]}})"),
                     more);
    }

    MCharacter& Enemy(const std::string& kind, Vec3 position, const std::string& more = "{}") {
        return Spawn(
            Json::Members{{"template", "characters/" + kind}, {"position", ToJson(position)}, {"rotation", 180}}, more);
    }

    /// An enemy with no will of its own, in front of the hero.
    MCharacter& Dummy(const std::string& kind, float distance) {
        return Enemy(kind, {0, 0, distance}, R"({"MAIController": {"behaviours": [], "maxHp": 1000}})");
    }

    template <class T>
    static T& Ability(MCharacter& character) {
        return *character.Owner().GetComponentInChildren<T>();
    }
    static void PressAttack(MCharacter& character) { Ability<MSkillBasicAbility>(character).SetCustomActive(true); }
    static const std::string& State(const MCharacter& character) { return character.Anim().CurrentStateName(); }

    [[nodiscard]] bool Reaches(const MCharacter& character, std::string_view state, double seconds = 5) {
        return app.RunUntil([&] { return State(character) == state; }, seconds);
    }

    /// Delivers a blow from `side`, in the victim's own space.
    static void Strike(MCharacter& victim, Vec3 side, const std::string& attack = "{}", float value = 1) {
        MDamage damage(value);
        FromJson(damage.sMAttackData, Json::Parse(attack), "attack", Reader::Rules::Content);
        damage.sMAttackData.normalizeAngle = damage.sMAttackData.normalizeHeight = true;
        damage.hitPoint = victim.Owner().ToWorldPoint(side);
        damage.result_Knock = damage.sMAttackData.knockRate > 0;
        victim.OnReceiveDamage(damage);
    }

    TestApp app;
};

}  // namespace MCharacterController
