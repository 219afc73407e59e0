#pragma once

#include <string>
#include <vector>

#include "framework/core/Prelude.h"

namespace MCharacterController {

/// One animation of a skill.
struct MSkillParam {
    static void Describe(Type<MSkillParam>& type);
    /// "007 - jab".
    std::string GetName() const;

    /// Only a label: the state machine chooses the clip, by `skillIntData_1`.
    std::string animationClip;
    int skillIntData_1 = -1;
};

/// The animator values that play a skill, with variants to draw from.
struct MSkillParamsAsset {
    static void Describe(Type<MSkillParamsAsset>& type);
    virtual ~MSkillParamsAsset() = default;

    /// False when there are no variants.
    bool GetRamdomParam(MSkillParam& param) const;

    int abilityIntData = 0;
    int skillIntData = 100;
    std::vector<MSkillParam> mSkillParams;
};

}  // namespace MCharacterController
