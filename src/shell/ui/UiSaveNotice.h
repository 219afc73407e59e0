#pragma once

#include "framework/core/Prelude.h"

namespace Engine {
class UiText;
}

namespace MySystem::UiSys {

/// Tells the player, for as long as it lasts, that progress cannot be saved and why, and then for a while that it has
/// been saved. It takes no presses, and a save that fails again changes nothing on screen.
class UiSaveNotice : public Component {
public:
    static void Describe(Type<UiSaveNotice>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    Ref<SceneObject> bannerObj;
    Ref<UiText> messageTMP;
    std::string noRoomText, notAllowedText, otherFaultText, savedText;
    /// How long "saved" shows, in seconds of real time.
    float savedSeconds = 3;

    bool isUnsaved = false;
    Job hiding;
};

}  // namespace MySystem::UiSys
