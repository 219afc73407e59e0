#pragma once

#include <array>

#include "combat/abilities/AMCharacterSkillAbility.h"
#include "combat/character/MCharacter.h"

namespace MCharacterController {

class MPlayerInput;
class MPlayerLook;

/// The hero: a character with input, a camera and four skill slots. Its controls are off after every set-up and reset,
/// until `ActiveControl(true)`.
class MPlayerController : public MCharacter {
public:
    static constexpr int skillSlotCount = 4;

    void Initialized() override;
    void ResetCharacter() override;
    void ResetPositionAndRotation(Vec3 position, Quat rotation) override;

    /// Takes the name of a skill's class; any other name empties the slot. An index outside 0..3 changes nothing.
    void SetCharacterSkill(int skillIndex, std::string_view skillName);
    Ref<AMCharacterSkillAbility> GetCharacterSkill(int skillIndex) const;

    Ref<AMCharacterSkillAbility> SkillBasic() const { return skillBasic; }
    Ref<AMCharacterSkillAbility> Skill1() const { return skills[0]; }
    Ref<AMCharacterSkillAbility> Skill2() const { return skills[1]; }
    Ref<AMCharacterSkillAbility> Skill3() const { return skills[2]; }
    Ref<AMCharacterSkillAbility> Skill4() const { return skills[3]; }
    Ref<MPlayerLook> CharacterLook() const { return mCharacterLook; }

private:
    Ref<MPlayerInput> mCharacterInput;
    Ref<MPlayerLook> mCharacterLook;
    Ref<AMCharacterSkillAbility> skillBasic;
    std::array<Ref<AMCharacterSkillAbility>, skillSlotCount> skills;
};

}  // namespace MCharacterController
