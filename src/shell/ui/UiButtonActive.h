#pragma once

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "framework/core/IActivable.h"
#include "framework/core/Prelude.h"

namespace MySystem::UiSys {

/// Gives a button an active and an inactive look. Whether it can be pressed is another matter.
class UiButtonActive : public Component, public IActivable {
public:
    static void Describe(Type<UiButtonActive>& type);

    bool Active() const override { return active; }
    /// Stores the state and leaves the look as it is.
    void SetActive(bool value) override { active = value; }
    void Activate() override;
    void Deactive() override;

protected:
    void OnFirstFrame() override;

private:
    void ShowState();

    /// Shows the configured state at the start.
    bool autoActivable = true;
    /// An empty sprite or font material changes nothing; an empty image material restores the plain look.
    std::shared_ptr<Sprite> btActiveSpr, btDeactiveSpr, iconActiveSpr, iconDeactiveSpr;
    std::shared_ptr<UiMaterial> btActiveMat, btDeactiveMat, iconActiveMat, iconDeactiveMat;
    std::shared_ptr<TextStyle> textActiveMat, textDeactiveMat;
    /// All zero leaves the label's colour alone.
    Color textActiveColor{0, 0, 0, 0}, textDeactiveColor{0, 0, 0, 0};
    Ref<UiImage> btImg, iconImg;
    Ref<UiText> textTmp;
    bool active = true;
};

}  // namespace MySystem::UiSys
