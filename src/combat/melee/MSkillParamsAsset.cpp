/*
 * Registers skill animation data for content, builds readable labels for variants and draws one at
 * random.
 */
#include "combat/melee/MSkillParamsAsset.h"

#include "engine/math/Random.h"

namespace MCharacterController {

void MSkillParam::Describe(Type<MSkillParam>& type) {
    type.Field("animationClip", &MSkillParam::animationClip).Field("skillIntData_1", &MSkillParam::skillIntData_1);
}

std::string MSkillParam::GetName() const {
    // The sign is written apart so that three digits remain: -7 gives "-007". Widening to 64 bits
    // lets std::abs take the lowest int without overflow.
    return fmt::format("{}{:03} - {}", skillIntData_1 < 0 ? "-" : "", std::abs(int64_t(skillIntData_1)),
                       animationClip.empty() ? "Undentify" : animationClip);
}

void MSkillParamsAsset::Describe(Type<MSkillParamsAsset>& type) {
    type.Field("abilityIntData", &MSkillParamsAsset::abilityIntData)
        .Field("skillIntData", &MSkillParamsAsset::skillIntData)
        .Field("mSkillParams", &MSkillParamsAsset::mSkillParams);
}

bool MSkillParamsAsset::GetRamdomParam(MSkillParam& param) const {
    // On false, param keeps its old value.
    if (mSkillParams.empty()) return false;
    param = mSkillParams[Random::Range(0, int(mSkillParams.size()))];
    return true;
}

}  // namespace MCharacterController
