#pragma once

#include "economy/exchange/ExchangeInfo.h"
#include "economy/inventory/ItemInfoAsset.h"

namespace GameCores::SkillSys {

class SkillInfoAsset;
using SkillIdentity = ItemIdentityOf<SkillInfoAsset>;

class SkillInfoAsset : public ItemInfoAsset {
public:
    static void Describe(Type<SkillInfoAsset>& type);
    /// What `skillType` may be: the names of the registered components that are an `ISkill`.
    static std::vector<std::string> GetFilteredTypeList();

    ExchangeInfo cost;
    /// The class name of the hero's ability that this skill gives.
    std::string skillType;
    /// It is recommended only once all of these are opened.
    std::vector<SkillIdentity> dependentSkills;
};

}  // namespace GameCores::SkillSys
