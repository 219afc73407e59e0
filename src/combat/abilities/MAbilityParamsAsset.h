/*
 * Holds a list of interchangeable int values and hands out one of them at random.
 */
#pragma once

#include <vector>

#include "engine/math/Random.h"
#include "framework/core/Prelude.h"

namespace MCharacterController {

struct MAbilityParam {
    static void Describe(Type<MAbilityParam>& type) { type.Field("abilityIntData", &MAbilityParam::abilityIntData); }

    int abilityIntData = 0;
};

/// The variants of an ability's animation.
struct MAbilityParamsAsset {
    static void Describe(Type<MAbilityParamsAsset>& type) {
        type.Field("mAbilityParams", &MAbilityParamsAsset::mAbilityParams);
    }

    /// False when there are none.
    bool GetRamdomParam(MAbilityParam& param) const {
        // An empty list leaves the caller's `param` untouched, so the result has to be checked
        // before `param` is read.
        if (mAbilityParams.empty()) return false;
        // Relies on Range leaving out its upper end: 3 entries give an index of 0, 1 or 2.
        param = mAbilityParams[Random::Range(0, int(mAbilityParams.size()))];
        return true;
    }

    std::vector<MAbilityParam> mAbilityParams;
};

}  // namespace MCharacterController
