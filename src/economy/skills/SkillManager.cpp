/*
 * Joins the catalog's skill descriptions with the player's skill records and keeps the list of
 * recommended skills. Initialize indexes the tagged items by id, then CheckData gives each of them
 * a record and fills the recommendations. OpenSkill changes a record and runs the same
 * recommendation check again, since one opened skill may complete the prerequisites of others.
 */
#include "economy/skills/SkillManager.h"

#include "economy/inventory/InventoryManager.h"
#include "framework/core/ExtList.h"

namespace GameCores::SkillSys {

void SkillManager::Describe(Type<SkillManager>& type) {
    type.Field("skillTag", &SkillManager::skillTag).Field("recommendSkills", &SkillManager::recommendSkills);
}

void SkillManager::Initialize() {
    skillInfos.clear();
    std::vector<std::shared_ptr<SkillInfoAsset>> infos;
    InventoryManager::TryFindItemInfoAssetsWithTag(skillTag, infos);
    for (const auto& info : infos) {
        if (!skillInfos.TryAdd(info->Id(), info))
            throw EngineError("The id of the skill \"{}\" is taken", info->Name());
    }
    // The index is complete before the base class takes over; CheckData walks it to create the
    // records.
    AGameCoreController::Initialize();
}

void SkillManager::CheckData() {
    AGameCoreController::CheckData();
    for (const auto& [id, info] : skillInfos) {
        // The reference points into the map, where a missing id gets a null entry that is filled
        // in place below. A record that exists is left alone, so progress survives.
        std::shared_ptr<SkillData>& skill = Data()->skillDatas[id];
        if (skill) continue;
        skill = std::make_shared<SkillData>();
        skill->id = id;
        skill->name = info->elementName;
        skill->isOpened = false;
        skill->level = 0;
    }
    // Comes after the loop because the check iterates over the records and reads their opened
    // state.
    CheckRecommendSkills();
}

bool SkillManager::IsOpened(const ItemKey& skill) const {
    std::shared_ptr<SkillData> skillData;
    return Data()->TryGetSkillData(skill, skillData) && skillData->isOpened;
}

// Only ever adds. One pass is enough, as recommending a skill opens nothing and so cannot complete
// another's prerequisites.
void SkillManager::CheckRecommendSkills() {
    for (const auto& [id, skill] : Data()->skillDatas) {
        std::shared_ptr<SkillInfoAsset> info;
        // Skipping listed ids prevents duplicates, and a record whose skill has left the catalog
        // has no info to go by.
        if (IsOpened(id) || IsRecommendSkill(id) || !TryGetSkillInfo(id, info)) continue;
        // A skill without prerequisites passes at once, since all_of is true for an empty list.
        if (std::ranges::all_of(info->dependentSkills, [&](const SkillIdentity& needed) { return IsOpened(needed); })) {
            recommendSkills.push_back(id);
        }
    }
}

bool SkillManager::TryGetSkillInfo(const ItemKey& skill, std::shared_ptr<SkillInfoAsset>& info) const {
    // A key without an id is looked up as 0.
    const std::shared_ptr<SkillInfoAsset>* found = skillInfos.Find(skill.Id().value_or(0));
    info = found ? *found : nullptr;
    return info != nullptr;
}

std::shared_ptr<SkillInfoAsset> SkillManager::SkillInfoInSlot(int slotIndex) {
    const Ref<SkillsData> skills = SkillsData::Instance();
    std::shared_ptr<SkillInfoAsset> info;
    if (SkillIdentity skill; skills && skills->TryGetSkillSlot(slotIndex, skill))
        Instance()->TryGetSkillInfo(skill, info);
    return info;
}

bool SkillManager::IsRecommendSkill(const ItemKey& skill) const {
    return skill.Id() && std::ranges::count(recommendSkills, *skill.Id()) > 0;
}

bool SkillManager::TryGetRecommendSkill(int index, std::shared_ptr<SkillInfoAsset>& info) const {
    info = nullptr;
    return ExtList::HasIndex(recommendSkills, index) && TryGetSkillInfo(recommendSkills[index], info);
}

void SkillManager::OpenSkill(const SkillInfoAsset& info) {
    std::shared_ptr<SkillData> skill;
    if (!Data()->TryGetSkillData(info, skill)) return;
    skill->isOpened = true;
    skill->level = 1;
    // The check below never removes an id, so the opened skill has to be taken out here.
    std::erase(recommendSkills, info.Id());
    // Needs isOpened to be set already: if B depends only on A, opening A puts B on the list in
    // this call.
    CheckRecommendSkills();

    // With all slots taken the loop ends without a change, and the skill is opened but sits in no
    // slot.
    for (int slot = 0; slot < skillSlotCount; ++slot) {
        if (SkillIdentity held; !Data()->TryGetSkillSlot(slot, held)) return Data()->TrySetSkillSlot(slot, info);
    }
}

}  // namespace GameCores::SkillSys
