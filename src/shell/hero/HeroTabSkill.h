#pragma once

#include <vector>

#include "shell/hero/AHeroTab.h"
#include "shell/hero/UiHeroSkillBt.h"
#include "shell/hero/UiHeroSkillSlotBt.h"
#include "shell/menus/SkillVideo.h"
#include "shell/ui/UiButtonActive.h"

namespace GameFlows::MainFlow::Ui::MenuHero {

/// Locked until the skills that it depends on are owned, then for sale, then owned.
enum class SkillState { CantOpen, CanOpen, Opened };

SkillState StateOf(const SkillIdentity& skill);
/// The empty identity for an empty slot.
SkillIdentity SkillInSlot(int slotIndex);

/// The skill tree, and beside it either the selected skill with its price or the four slots. A change goes straight
/// into the skill record, so there is nothing to apply or to cancel.
class HeroTabSkill : public AHeroTab {
public:
    enum class TabSkillType { None, Properties, Equip };

    static void Describe(Type<HeroTabSkill>& type);

    void Initialized(Ref<UiMenuHero> menu) override;
    void Setup() override;
    void UiUpdate() override;
    void Clear() override;

    /// Selects or deselects the skill or, while a slot is selected, puts it there.
    void SelectSkill(const SkillIdentity& skill);
    /// Puts the selected skill there; without one, selects the slot, or swaps it with the one that is selected.
    void SelectSkillSlot(int slotIndex);
    void PurchaseSkill();

    bool IsCurrentSelectedSkill(const SkillIdentity& skill) const {
        return skill.Id() != 0 && skill.Id() == currentSelectedSkillIdentity.Id();
    }
    bool IsCurrentSelectedSkillSlot(int slotIndex) const { return slotIndex == currentSelectSkillSlotIndex; }
    /// Gives a button the look of that state.
    void Paint(SkillState state, UiImage& background, UiImage& icon) const;

    void OnClick_PurchaseSkillBt() { PurchaseSkill(); }
    void OnClick_EquipSkillBt() { SetMode(TabSkillType::Equip); }
    void OnClick_ApplySkillEquipBt() { SetMode(TabSkillType::Properties); }
    void OnClick_CancelSkillEquipBt() { SetMode(TabSkillType::Properties); }
    void OnClick_ResetSkillEquipBt() {}

private:
    void SetMode(TabSkillType mode);
    void UiUpdateProperties();
    /// Selects the skill, or deselects it if it is the selected one.
    void SelectSkillCase1(const SkillIdentity& skill);
    /// Puts the selected skill into the slot, if it is owned, or takes it out if it is there already.
    void SelectSkillSlotCase2(int slotIndex);
    void Deselect();

    std::shared_ptr<Sprite> heroSkillBgCantOpenSpr, heroSkillBgCanOpenSpr, heroSkillBgOpenedSpr;
    Color heroSkillIconCantOpenColor, heroSkillIconCanOpenColor, heroSkillIconOpenedColor;

    /// Its children are the rows of the tree, and theirs the buttons.
    Ref<SceneObject> heroSkillBtParent;
    Ref<SceneObject> propertiesObj;
    Ref<UiText> skillNameTMP;
    /// Optional. Says what the skill does.
    Ref<UiText> skillDescriptionTMP;
    SkillVideo video;
    Ref<UiImage> skillPurchaseIconImg;
    Ref<UiText> skillPurchaseAmountTMP;
    Ref<UiSys::UiButtonActive> skillPurchaseBt, skillEquipBt;
    /// Stands in for the buttons while the selected skill cannot be bought yet.
    Ref<SceneObject> lockedObj;
    Ref<SceneObject> equipObj, heroSkillSlotsParent;
    Event<> onPurchased, onPurchaseRefused;

    std::vector<Ref<UiHeroSkillBt>> uiHeroSkillBts;
    std::vector<Ref<UiHeroSkillSlotBt>> uiHeroSkillSlotBts;
    TabSkillType tabSkillType = TabSkillType::Properties;
    SkillIdentity currentSelectedSkillIdentity;
    int currentSelectSkillSlotIndex = -1;
};

}  // namespace GameFlows::MainFlow::Ui::MenuHero
