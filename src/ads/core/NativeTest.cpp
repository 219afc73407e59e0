/*
 * Connects four buttons to the native-ad calls of the ads manager and keeps no state beyond the
 * scene objects it registers. Each handler forwards to the manager singleton and uses no result,
 * so whoever presses the buttons decides the order of the steps and the time between them.
 */
#include "ads/core/NativeTest.h"

#include "ads/core/IAAManager.h"

namespace MySystem::PluginSys::IAASys {

void NativeTest::Describe(Type<NativeTest>& type) {
    type.Field("icon", &NativeTest::icon)
        .Field("adChoicesLogo", &NativeTest::adChoicesLogo)
        .Field("callToActionText", &NativeTest::callToActionText)
        .Field("headlineText", &NativeTest::headlineText)
        .Method("OnClick_LoadBt", &NativeTest::OnClick_LoadBt)
        .Method("OnClick_RegisterBt", &NativeTest::OnClick_RegisterBt)
        .Method("OnClick_ShowBt", &NativeTest::OnClick_ShowBt)
        .Method("OnClick_DestroyBt", &NativeTest::OnClick_DestroyBt);
}

void NativeTest::OnClick_LoadBt() {
    IAAManager::Instance()->Native_Load(IAAManager::onAll);
}

void NativeTest::OnClick_RegisterBt() {
    // The singleton is dereferenced directly, so the manager has to exist before a button can be
    // pressed.
    IAAManager& manager = *IAAManager::Instance();
    manager.Native_RegisterSceneObject(NativeAdType::Icon, icon);
    manager.Native_RegisterSceneObject(NativeAdType::AdChoicesLogo, adChoicesLogo);
    manager.Native_RegisterSceneObject(NativeAdType::CallToActionText, callToActionText);
    manager.Native_RegisterSceneObject(NativeAdType::HeadlineText, headlineText);
}

void NativeTest::OnClick_ShowBt() {
    IAAManager::Instance()->Native_ShowImmediately();
}
void NativeTest::OnClick_DestroyBt() {
    IAAManager::Instance()->Native_Destroy();
}

}  // namespace MySystem::PluginSys::IAASys
