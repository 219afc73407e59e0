#pragma once

#include <memory>

#include "economy/skills/SkillInfoAsset.h"
#include "framework/data/IData.h"

namespace GameCores::SkillSys {

class SkillData : public IItemIdentity {
public:
    static void Describe(Type<SkillData>& type);

    const std::string& Name() const override { return name; }
    int Id() const override { return id; }

    int id = 0;
    std::string name;
    /// Bought.
    SafeBool isOpened;
    /// 0 until it is opened, then 1.
    SafeInt level;
};

/// Which skills the player has bought, and which sit in the slots.
class SkillsData : public IData {
public:
    static void Describe(Type<SkillsData>& type);
    static Ref<SkillsData> Instance();

    bool TryGetSkillData(const ItemKey& skill, std::shared_ptr<SkillData>& skillData) const;
    void TrySetSkillData(const ItemKey& skill, std::shared_ptr<SkillData> skillData);

    /// False for an empty slot.
    bool TryGetSkillSlot(int slotIndex, SkillIdentity& skill) const;
    /// The empty identity empties the slot.
    void TrySetSkillSlot(int slotIndex, SkillIdentity skill) { skillSlots[slotIndex] = std::move(skill); }
    /// The slot that holds the skill, or else -1.
    bool TryGetSlotSkill(const ItemKey& skill, int& slotIndex) const;

    /// By id. A skill that has left the catalog keeps its entry.
    OrderedMap<int, std::shared_ptr<SkillData>> skillDatas;
    OrderedMap<int, SkillIdentity> skillSlots;
};

}  // namespace GameCores::SkillSys
