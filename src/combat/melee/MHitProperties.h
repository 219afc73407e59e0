#pragma once

#include <string>
#include <vector>

#include "framework/core/Prelude.h"

namespace MCharacterController {

/// Which of an attacker's contacts do damage, and which make the attack recoil.
struct MHitProperties {
    static void Describe(Type<MHitProperties>& type) {
        type.Field("hitDamageTags", &MHitProperties::hitDamageTags)
            .Field("useRecoil", &MHitProperties::useRecoil)
            .Field("hitRecoilLayer", &MHitProperties::hitRecoilLayer)
            .Field("recoilRange", &MHitProperties::recoilRange);
    }

    /// An empty list damages everything, whatever the kind of hit box.
    std::vector<std::string> hitDamageTags{"Enemy"};
    bool useRecoil = true;
    LayerMask hitRecoilLayer{1};
    /// Degrees to either side of the attacker's facing.
    float recoilRange = 90;
};

}  // namespace MCharacterController
