#pragma once

#include <vector>

#include "economy/gamecore/AGameCoreController.h"
#include "economy/skills/SkillsData.h"

namespace GameCores::SkillSys {

/// Collects the skills from the catalog, and knows which of them are recommended: closed, with all that they depend on
/// opened.
class SkillManager : public GameCoreSys::AGameCoreController<SkillManager, SkillsData> {
public:
    static constexpr const char* key = "Skills";
    static constexpr int skillSlotCount = 4;

    static void Describe(Type<SkillManager>& type);

    /// Throws when two skills have the same id.
    void Initialize() override;
    void CheckData() override;

    /// By id, in the catalog's order.
    const OrderedMap<int, std::shared_ptr<SkillInfoAsset>>& SkillInfos() const { return skillInfos; }
    bool TryGetSkillInfo(const ItemKey& skill, std::shared_ptr<SkillInfoAsset>& info) const;
    /// Null for an empty slot, for a skill that is not in the catalog, and while there is no skill record.
    static std::shared_ptr<SkillInfoAsset> SkillInfoInSlot(int slotIndex);

    bool IsRecommendSkill(const ItemKey& skill) const;
    int GetRecommendSkillCount() const { return static_cast<int>(recommendSkills.size()); }
    bool TryGetRecommendSkill(int index, std::shared_ptr<SkillInfoAsset>& info) const;

    /// For a closed skill that has been paid for. It goes into the first free slot, if there is one.
    void OpenSkill(const SkillInfoAsset& info);

private:
    bool IsOpened(const ItemKey& skill) const;
    void CheckRecommendSkills();

    /// What marks a skill among the catalog's items.
    TagIdentity skillTag;
    /// Ids, in the order in which they became available.
    std::vector<int> recommendSkills;

    OrderedMap<int, std::shared_ptr<SkillInfoAsset>> skillInfos;
};

}  // namespace GameCores::SkillSys
