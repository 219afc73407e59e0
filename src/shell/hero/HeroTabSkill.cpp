/*
 * Keeps two selections, a skill and a slot, and turns presses on the tree and slot buttons into
 * writes to SkillsData. Setup hands this page to the buttons, whose clicks come back through
 * SelectSkill and SelectSkillSlot; both change the selection or the record and then call UiUpdate
 * once to repaint. Nothing is cached about ownership or slots: StateOf and SkillInSlot ask the
 * record afresh on each repaint. Setup has to come before UiUpdate, and Clear ends the visit by
 * dropping both selections.
 */
#include "shell/hero/HeroTabSkill.h"

#include "economy/skills/SkillManager.h"
#include "shell/hero/UiMenuHero.h"

namespace GameFlows::MainFlow::Ui::MenuHero {

using namespace GameCores::SkillSys;

SkillState StateOf(const SkillIdentity& skill) {
    // The recommendation is asked first, so it wins over whatever the record holds. A skill with
    // no record at all ends up as CantOpen.
    if (SkillManager::Instance()->IsRecommendSkill(skill)) return SkillState::CanOpen;
    std::shared_ptr<SkillData> data;
    return SkillsData::Instance()->TryGetSkillData(skill, data) && data->isOpened ? SkillState::Opened
                                                                                  : SkillState::CantOpen;
}

SkillIdentity SkillInSlot(int slotIndex) {
    SkillIdentity skill;
    return SkillsData::Instance()->TryGetSkillSlot(slotIndex, skill) ? skill : SkillIdentity();
}

void HeroTabSkill::Describe(Type<HeroTabSkill>& type) {
    // The base lists tabType, which Setup compares, and tabObj, which Active reads.
    type.Base<AHeroTab>()
        .Field("heroSkillBgCantOpenSpr", &HeroTabSkill::heroSkillBgCantOpenSpr)
        .Field("heroSkillBgCanOpenSpr", &HeroTabSkill::heroSkillBgCanOpenSpr)
        .Field("heroSkillBgOpenedSpr", &HeroTabSkill::heroSkillBgOpenedSpr)
        .Field("heroSkillIconCantOpenColor", &HeroTabSkill::heroSkillIconCantOpenColor)
        .Field("heroSkillIconCanOpenColor", &HeroTabSkill::heroSkillIconCanOpenColor)
        .Field("heroSkillIconOpenedColor", &HeroTabSkill::heroSkillIconOpenedColor)
        .Field("heroSkillBtParent", &HeroTabSkill::heroSkillBtParent)
        .Field("propertiesObj", &HeroTabSkill::propertiesObj)
        .Field("skillNameTMP", &HeroTabSkill::skillNameTMP)
        .Field("skillDescriptionTMP", &HeroTabSkill::skillDescriptionTMP)
        .Field("video", &HeroTabSkill::video)
        .Field("skillPurchaseIconImg", &HeroTabSkill::skillPurchaseIconImg)
        .Field("skillPurchaseAmountTMP", &HeroTabSkill::skillPurchaseAmountTMP)
        .Field("skillPurchaseBt", &HeroTabSkill::skillPurchaseBt)
        .Field("skillEquipBt", &HeroTabSkill::skillEquipBt)
        .Field("lockedObj", &HeroTabSkill::lockedObj)
        .Field("equipObj", &HeroTabSkill::equipObj)
        .Field("heroSkillSlotsParent", &HeroTabSkill::heroSkillSlotsParent)
        .Field("onPurchased", &HeroTabSkill::onPurchased)
        .Field("onPurchaseRefused", &HeroTabSkill::onPurchaseRefused)
        .Method("OnClick_PurchaseSkillBt", &HeroTabSkill::OnClick_PurchaseSkillBt)
        .Method("OnClick_EquipSkillBt", &HeroTabSkill::OnClick_EquipSkillBt)
        .Method("OnClick_ApplySkillEquipBt", &HeroTabSkill::OnClick_ApplySkillEquipBt)
        .Method("OnClick_CancelSkillEquipBt", &HeroTabSkill::OnClick_CancelSkillEquipBt)
        .Method("OnClick_ResetSkillEquipBt", &HeroTabSkill::OnClick_ResetSkillEquipBt);
}

void HeroTabSkill::Initialized(Ref<UiMenuHero> menu) {
    AHeroTab::Initialized(menu);
    // Inactive ones are included because the base call has just hidden the page, and because a
    // tree button can be hidden by its own Setup. Both lists are gathered only here.
    uiHeroSkillBts = heroSkillBtParent->GetComponentsInChildren<UiHeroSkillBt>(Inactive::Include);
    uiHeroSkillSlotBts = heroSkillSlotsParent->GetComponentsInChildren<UiHeroSkillSlotBt>(Inactive::Include);
}

void HeroTabSkill::Setup() {
    // Runs for a switch to another tab too, so this is also where the page hides itself; the
    // buttons are then left as they were.
    SetActive(uiMenuHero->GetTabType() == tabType);
    if (!Active()) return;
    for (const auto& button : uiHeroSkillBts) button->Setup(*this);
    for (const auto& button : uiHeroSkillSlotBts) button->Setup(*this);
}

void HeroTabSkill::Clear() {
    // The next visit starts on the properties with nothing selected. Slots already filled stay as
    // they are, since they live in the skill record.
    tabSkillType = TabSkillType::Properties;
    video.Stop();
    Deselect();
    for (const auto& button : uiHeroSkillBts) button->Clear();
    for (const auto& button : uiHeroSkillSlotBts) button->Clear();
}

void HeroTabSkill::UiUpdate() {
    if (!Active()) return;
    for (const auto& button : uiHeroSkillBts) button->UiUpdate();
    const bool isEquipping = tabSkillType == TabSkillType::Equip;
    propertiesObj->SetActive(!isEquipping);
    equipObj->SetActive(isEquipping);
    // The slot buttons are repainted only while they are on show. SetMode calls UiUpdate after
    // changing the mode, so they are up to date when they appear.
    if (!isEquipping) return UiUpdateProperties();
    for (const auto& button : uiHeroSkillSlotBts) button->UiUpdate();
}

void HeroTabSkill::UiUpdateProperties() {
    const auto skill = FindSkill(currentSelectedSkillIdentity);
    skillNameTMP->SetText(skill ? skill->elementName : "Skill info");
    if (skillDescriptionTMP) skillDescriptionTMP->SetText(skill ? skill->description : "");
    skill ? video.Show(*skill) : video.Stop();

    // Without a skill the state falls back to CantOpen, which hides both buttons; the extra test
    // on skill below keeps the locked sign hidden as well. It also means that CanOpen implies a
    // skill, so its cost can be read without another check.
    const SkillState state = skill ? StateOf(currentSelectedSkillIdentity) : SkillState::CantOpen;
    skillPurchaseBt->Owner().SetActive(state == SkillState::CanOpen);
    skillEquipBt->Owner().SetActive(state == SkillState::Opened);
    if (lockedObj) lockedObj->SetActive(skill && state == SkillState::CantOpen);
    if (state == SkillState::CanOpen) {
        ShowAmount(skill->cost, *skillPurchaseIconImg, *skillPurchaseAmountTMP);
        skillPurchaseBt->Activate();
    } else if (state == SkillState::Opened) {
        skillEquipBt->Activate();
    }
}

void HeroTabSkill::Paint(SkillState state, UiImage& background, UiImage& icon) const {
    // The state is used as an index, so both arrays must keep the order of SkillState: CantOpen 0,
    // CanOpen 1, Opened 2.
    const auto index = static_cast<size_t>(state);
    background.SetSprite(std::array{heroSkillBgCantOpenSpr, heroSkillBgCanOpenSpr, heroSkillBgOpenedSpr}[index]);
    icon.color = std::array{heroSkillIconCantOpenColor, heroSkillIconCanOpenColor, heroSkillIconOpenedColor}[index];
}

void HeroTabSkill::SetMode(TabSkillType mode) {
    // Stopped here because UiUpdate leaves the video alone in Equip mode; in Properties it shows
    // it again if a skill is selected. Both selections survive the change, so a skill picked in
    // the properties can go into the next slot pressed.
    video.Stop();
    tabSkillType = mode;
    UiUpdate();
}

void HeroTabSkill::SelectSkill(const SkillIdentity& skill) {
    if (tabSkillType == TabSkillType::Equip && currentSelectSkillSlotIndex >= 0) {
        // Case 2 works on the selected skill, so it must be set first. The slot was chosen before
        // the skill here; SelectSkillSlot handles the opposite order.
        currentSelectedSkillIdentity = skill;
        SelectSkillSlotCase2(currentSelectSkillSlotIndex);
    } else {
        SelectSkillCase1(skill);
    }
    UiUpdate();
}

void HeroTabSkill::SelectSkillCase1(const SkillIdentity& skill) {
    currentSelectedSkillIdentity = IsCurrentSelectedSkill(skill) ? SkillIdentity() : skill;
}

void HeroTabSkill::SelectSkillSlot(int slotIndex) {
    // Id 0 means that no skill is selected.
    if (currentSelectedSkillIdentity.Id() != 0) {
        SelectSkillSlotCase2(slotIndex);
    } else if (currentSelectSkillSlotIndex < 0) {
        currentSelectSkillSlotIndex = slotIndex;
    } else {
        // Read before the first write, which would overwrite it. With A in slot 0 and B in slot 2,
        // pressing 0 and then 2 puts A into 2 and B into 0. Pressing the same slot twice writes
        // back what it held and just deselects it.
        const SkillIdentity displaced = SkillInSlot(slotIndex);
        SkillsData::Instance()->TrySetSkillSlot(slotIndex, SkillInSlot(currentSelectSkillSlotIndex));
        SkillsData::Instance()->TrySetSkillSlot(currentSelectSkillSlotIndex, displaced);
        Deselect();
    }
    UiUpdate();
}

void HeroTabSkill::SelectSkillSlotCase2(int slotIndex) {
    SkillsData& skills = *SkillsData::Instance();
    const SkillIdentity displaced = SkillInSlot(slotIndex);
    if (IsCurrentSelectedSkill(displaced)) {
        skills.TrySetSkillSlot(slotIndex, {});
    } else if (StateOf(currentSelectedSkillIdentity) == SkillState::Opened) {
        // A skill that already sits elsewhere trades places, so it does not stay in two slots.
        // With A in slot 0 and B in slot 2, placing A into 2 first puts B into 0, then A into 2.
        // If A was in no slot, B simply drops out.
        if (int oldSlot; skills.TryGetSlotSkill(currentSelectedSkillIdentity, oldSlot))
            skills.TrySetSkillSlot(oldSlot, displaced);
        skills.TrySetSkillSlot(slotIndex, currentSelectedSkillIdentity);
    }
    // Reached also when the skill is not owned: no slot changes, but the selection is gone.
    Deselect();
}

void HeroTabSkill::Deselect() {
    currentSelectedSkillIdentity = {};
    currentSelectSkillSlotIndex = -1;
}

void HeroTabSkill::PurchaseSkill() {
    const auto skill = FindSkill(currentSelectedSkillIdentity);
    // The state is asked again at the moment of the press, so a skill that has stopped being for
    // sale since the last repaint is not bought.
    if (!skill || !skillPurchaseBt->Active() || StateOf(currentSelectedSkillIdentity) != SkillState::CanOpen) return;
    // A refusal changes nothing on the page, so it skips the repaint.
    if (!BuySkill(*skill)) return onPurchaseRefused.Raise();
    onPurchased.Raise();
    UiUpdate();
}

}  // namespace GameFlows::MainFlow::Ui::MenuHero
