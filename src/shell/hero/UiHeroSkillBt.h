#pragma once

#include "shell/menus/CatalogViews.h"

namespace GameFlows::MainFlow::Ui::MenuHero {

class HeroTabSkill;

/// One skill in the tree.
class UiHeroSkillBt : public Component {
public:
    static void Describe(Type<UiHeroSkillBt>& type);

    /// Hides the button when its skill is not in the catalog.
    void Setup(HeroTabSkill& owner);
    void UiUpdate();
    void Clear() { heroTabSkill = nullptr; }

    void OnClick_SkillBt();
    /// Names the object after its skill.
    void Editor_skillIdentity();

private:
    SkillIdentity skillIdentity;
    Ref<UiImage> bgImg, iconImg;
    Ref<SceneObject> selectObj;
    /// The mark of a skill that sits in a slot, and that slot's number.
    Ref<SceneObject> equipSlotObj;
    Ref<UiText> equipSlotTMP;

    Ref<HeroTabSkill> heroTabSkill;
};

}  // namespace GameFlows::MainFlow::Ui::MenuHero
