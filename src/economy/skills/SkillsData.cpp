/*
 * Keeps the player's skill records by skill id and the slot contents by slot index, two maps that
 * are changed independently. Lookups report success by their return value and also reset the
 * output when they fail, so a caller never keeps a stale result.
 */
#include "economy/skills/SkillsData.h"

#include "economy/skills/SkillManager.h"

namespace GameCores::SkillSys {

void SkillData::Describe(Type<SkillData>& type) {
    type.Field("IsOpened", &SkillData::isOpened)
        .Field("Level", &SkillData::level)
        .Field("Id", &SkillData::id)
        .Field("Name", &SkillData::name);
}

void SkillsData::Describe(Type<SkillsData>& type) {
    type.Base<IData>().Field("SkillDatas", &SkillsData::skillDatas).Field("SkillSlots", &SkillsData::skillSlots);
}

Ref<SkillsData> SkillsData::Instance() {
    return DataOf<SkillManager>();
}

bool SkillsData::TryGetSkillData(const ItemKey& skill, std::shared_ptr<SkillData>& skillData) const {
    const std::shared_ptr<SkillData>* found = skillDatas.Find(skill.Id().value_or(0));
    skillData = found ? *found : nullptr;
    return skillData != nullptr;
}

void SkillsData::TrySetSkillData(const ItemKey& skill, std::shared_ptr<SkillData> skillData) {
    // A key without an id is ignored; otherwise an existing record is replaced.
    if (skill.Id()) skillDatas[*skill.Id()] = std::move(skillData);
}

bool SkillsData::TryGetSkillSlot(int slotIndex, SkillIdentity& skill) const {
    const SkillIdentity* held = skillSlots.Find(slotIndex);
    // A slot that was never set and one that was set to the empty identity look the same from
    // outside: both give id 0 and false.
    skill = held && held->Id() != 0 ? *held : SkillIdentity();
    return skill.Id() != 0;
}

bool SkillsData::TryGetSlotSkill(const ItemKey& skill, int& slotIndex) const {
    // Slots are searched in map order and the first match wins. A key without an id equals no
    // slot's number.
    const auto slot =
        std::ranges::find_if(skillSlots, [&](const auto& pair) { return pair.second.Id() == skill.Id(); });
    slotIndex = slot == skillSlots.end() ? -1 : slot->first;
    return slot != skillSlots.end();
}

}  // namespace GameCores::SkillSys
