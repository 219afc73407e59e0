#pragma once

#include "shell/menus/CatalogViews.h"

namespace GameFlows::MainFlow::Ui::MenuHero {

class HeroTabSkill;

/// One of the four slots whose skills the hero takes into a level.
class UiHeroSkillSlotBt : public Component {
public:
    static void Describe(Type<UiHeroSkillSlotBt>& type);

    void Setup(HeroTabSkill& owner);
    void UiUpdate();
    void Clear() { heroTabSkill = nullptr; }

    void OnClick_SlotBt();

private:
    /// 0..3, shown as 1..4.
    int slotIndex = 0;
    Ref<UiImage> bgImg, iconImg;
    Ref<UiText> equipSlotTMP;
    Ref<SceneObject> selectObj;

    Ref<HeroTabSkill> heroTabSkill;
};

}  // namespace GameFlows::MainFlow::Ui::MenuHero
