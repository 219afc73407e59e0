/*
 * Shows what one slot holds, read anew from the skill record at each repaint, and sends clicks to
 * the page that Setup gave it.
 */
#include "shell/hero/UiHeroSkillSlotBt.h"

#include "shell/hero/HeroTabSkill.h"

namespace GameFlows::MainFlow::Ui::MenuHero {

void UiHeroSkillSlotBt::Describe(Type<UiHeroSkillSlotBt>& type) {
    type.Field("slotIndex", &UiHeroSkillSlotBt::slotIndex)
        .Field("bgImg", &UiHeroSkillSlotBt::bgImg)
        .Field("iconImg", &UiHeroSkillSlotBt::iconImg)
        .Field("equipSlotTMP", &UiHeroSkillSlotBt::equipSlotTMP)
        .Field("selectObj", &UiHeroSkillSlotBt::selectObj)
        .Method("OnClick_SlotBt", &UiHeroSkillSlotBt::OnClick_SlotBt);
}

void UiHeroSkillSlotBt::Setup(HeroTabSkill& owner) {
    heroTabSkill = owner;
    equipSlotTMP->SetText(std::to_string(slotIndex + 1));
}

void UiHeroSkillSlotBt::UiUpdate() {
    const SkillIdentity skillIdentity = SkillInSlot(slotIndex);
    // False for an empty slot, whose identity has Id 0, even when no skill is selected.
    const bool holdsSelection = heroTabSkill->IsCurrentSelectedSkill(skillIdentity);
    selectObj->SetActive(holdsSelection || heroTabSkill->IsCurrentSelectedSkillSlot(slotIndex));
    // The states serve only as looks here: Opened marks the slot with the selected skill, CanOpen
    // the rest, whether filled or empty.
    heroTabSkill->Paint(holdsSelection ? SkillState::Opened : SkillState::CanOpen, *bgImg, *iconImg);
    ShowSkillIcon(FindSkill(skillIdentity).get(), *iconImg);
}

void UiHeroSkillSlotBt::OnClick_SlotBt() {
    if (heroTabSkill) heroTabSkill->SelectSkillSlot(slotIndex);
}

}  // namespace GameFlows::MainFlow::Ui::MenuHero
