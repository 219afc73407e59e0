#pragma once

#include "framework/core/Prelude.h"

namespace MySystem::PluginSys::IAASys {

/// Drives a native ad by hand, from four buttons.
class NativeTest : public Component {
public:
    static void Describe(Type<NativeTest>& type);

    void OnClick_LoadBt();
    void OnClick_RegisterBt();
    void OnClick_ShowBt();
    void OnClick_DestroyBt();

private:
    Ref<SceneObject> icon, adChoicesLogo, callToActionText, headlineText;
};

}  // namespace MySystem::PluginSys::IAASys
