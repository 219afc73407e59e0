/*
 * Draws one skill of the tree from its state, its selection and its slot, and passes clicks on to
 * the page that Setup gave it. Setup must come before UiUpdate, which uses that page unchecked; a
 * click after Clear does nothing.
 */
#include "shell/hero/UiHeroSkillBt.h"

#include "economy/skills/SkillsData.h"
#include "shell/hero/HeroTabSkill.h"

namespace GameFlows::MainFlow::Ui::MenuHero {

void UiHeroSkillBt::Describe(Type<UiHeroSkillBt>& type) {
    type.Field("skillIdentity", &UiHeroSkillBt::skillIdentity)
        .Field("bgImg", &UiHeroSkillBt::bgImg)
        .Field("iconImg", &UiHeroSkillBt::iconImg)
        .Field("selectObj", &UiHeroSkillBt::selectObj)
        .Field("equipSlotObj", &UiHeroSkillBt::equipSlotObj)
        .Field("equipSlotTMP", &UiHeroSkillBt::equipSlotTMP)
        .Method("OnClick_SkillBt", &UiHeroSkillBt::OnClick_SkillBt);
}

void UiHeroSkillBt::Setup(HeroTabSkill& owner) {
    heroTabSkill = owner;
    const auto skill = FindSkill(skillIdentity);
    ShowSkillIcon(skill.get(), *iconImg);
    Owner().SetActive(skill != nullptr);
}

void UiHeroSkillBt::UiUpdate() {
    // Setup hid this button if its skill is not in the catalog, so there is nothing to paint.
    if (!Owner().IsActiveSelf()) return;
    const SkillState state = StateOf(skillIdentity);
    selectObj->SetActive(heroTabSkill->IsCurrentSelectedSkill(skillIdentity));
    heroTabSkill->Paint(state, *bgImg, *iconImg);

    int slot = -1;
    // The slot is looked up only for an owned skill; for others the mark stays hidden.
    const bool isEquipedSkill = state == SkillState::Opened &&
                                GameCores::SkillSys::SkillsData::Instance()->TryGetSlotSkill(skillIdentity, slot);
    equipSlotObj->SetActive(isEquipedSkill);
    // Slots count from 0 but are shown from 1, so slot 0 reads "1". Widening before the addition
    // keeps it from overflowing.
    if (isEquipedSkill) equipSlotTMP->SetText(std::to_string(int64_t{slot} + 1));
}

void UiHeroSkillBt::OnClick_SkillBt() {
    if (heroTabSkill) heroTabSkill->SelectSkill(skillIdentity);
}

void UiHeroSkillBt::Editor_skillIdentity() {
    Owner().SetName(skillIdentity.Name().empty() ? "Skill Undentity" : "Skill " + skillIdentity.Name());
}

}  // namespace GameFlows::MainFlow::Ui::MenuHero
