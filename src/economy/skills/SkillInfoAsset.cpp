/*
 * Describes a skill as an item with a cost, an ability type and prerequisites, and works out which
 * registered types can serve as that ability.
 */
#include "economy/skills/SkillInfoAsset.h"

#include "economy/skills/ISkill.h"
#include "engine/data/TypeRegistry.h"

namespace GameCores::SkillSys {

void SkillInfoAsset::Describe(Type<SkillInfoAsset>& type) {
    type.Base<ItemInfoAsset>()
        .Field("cost", &SkillInfoAsset::cost)
        .Field("skillType", &SkillInfoAsset::skillType)
        .Field("dependentSkills", &SkillInfoAsset::dependentSkills);
}

std::vector<std::string> SkillInfoAsset::GetFilteredTypeList() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : TypeRegistry::Global().All()) {
        // Types that are no components are passed over before anything is created.
        if (!entry.asComponent) continue;
        // The cast needs a live object, so each component type is built once and destroyed at the
        // end of its round.
        const std::unique_ptr<Component> sample(entry.asComponent(entry.create()));
        if (dynamic_cast<ISkill*>(sample.get())) names.push_back(name);
    }
    return names;
}

}  // namespace GameCores::SkillSys
