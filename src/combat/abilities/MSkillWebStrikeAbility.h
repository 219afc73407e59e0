#pragma once

#include "combat/abilities/AMCharacterSkillAbility.h"

namespace MCharacterController {

/// A skill without conditions or effects of its own, so it never starts.
class MSkillWebStrikeAbility : public AMCharacterSkillAbility {};

}  // namespace MCharacterController
