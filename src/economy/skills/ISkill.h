#pragma once

namespace GameCores::SkillSys {

/// Marks a combat ability that can sit in a skill slot.
class ISkill {
public:
    virtual ~ISkill() = default;
};

}  // namespace GameCores::SkillSys
