#pragma once

#include "combat/abilities/AMCharacterAbility.h"

namespace MCharacterController {

/// The base of abilities that use an item.
class AMCharacterItemAbility : public AMCharacterAbility {
public:
    static void Describe(Type<AMCharacterItemAbility>& type) {
        type.Base<AMCharacterAbility>().Field("animParam_ItemId", &AMCharacterItemAbility::animParam_ItemId);
    }

protected:
    int animParam_ItemId = noAnimValue;
};

}  // namespace MCharacterController
