#pragma once

namespace MySystem {

/// Marks the abilities that can fill a skill slot.
class ISkill {};

}  // namespace MySystem
