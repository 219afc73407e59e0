#pragma once

#include "combat/character/MCharacter.h"
#include "engine/navigation/NavMesh.h"
#include "support/TestApp.h"

namespace MCharacterController {

/// A floor with a wall across its middle, and plain fighters that owe nothing to the cast's tuning.
class Yard : public testing::Test {
protected:
    Yard() { NavMesh::AddData(NavMeshData::Bake(map), map); }

    /// `components` holds the controller and whatever else the test needs, as members of a template.
    template <class Controller = MCharacter>
    Controller& Add(Vec3 position, std::string_view components = R"("tag": "Enemy", "MCharacter": {})") {
        Json fighter = Json::Parse(R"({
            "Animator": {"model": "models/thug.glb", "stateMachine": "animators/thug"}, "MCharacterAnim": {},
            "CapsuleCollider": {"center": [0, 0.9, 0], "radius": 0.35, "height": 1.8}, "CharacterMotor": {},
            "children": {"Components": {"children": {"Abilities": {"children": {
                "Navigation": {"MPathfinding_NavigationAbility": {}},
                "MLocomotionAbility": {"MLocomotionAbility": {"isLocomotionAbility": true, "animParam_AbilityID": 1}}
            }}}}}})");
        fighter.Merge(Json::Parse(fmt::format("{{{}}}", components)));
        Controller& character = app.Spawn(fighter.ToText()).template Require<Controller>();
        character.cal_RotationSpeed = 12;
        character.colidable_NormalLM = LayerMask::Of({"Default", "Character"});
        character.Initialized();
        character.ResetPositionAndRotation(position, noRotation);
        return character;
    }

    TestApp app;
    SceneObject& map = app.Spawn(R"({"MCharacterManager": {}, "children": {
        "Floor": {"position": [0, -0.5, 0], "BoxCollider": {"size": [30, 1, 30]}},
        "Wall": {"position": [0, 1, 8], "BoxCollider": {"size": [6, 2, 1]}}}})");
};

}  // namespace MCharacterController
