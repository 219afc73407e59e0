#include "elements/camera/VirtualCameraIdentityAsset.h"

#include "elements/pool/Identity.h"

namespace MySystem::GameElementSys::CameraSys::VirtualCameraSys {

void VirtualCameraIdentityAsset::Describe(Type<VirtualCameraIdentityAsset>& type) {
    type.Field("name", &VirtualCameraIdentityAsset::name).Field("cameraName", &VirtualCameraIdentityAsset::cameraName);
}

void VirtualCameraIdentityAsset::OnLoaded() {
    constexpr std::string_view suffix = " VirtualCameraIdentity";
    std::string stem = name;
    for (size_t at = 0; (at = stem.find(suffix, at)) != std::string::npos;) stem.erase(at, suffix.size());
    SetCameraName(cameraName.empty() ? stem : cameraName);
}

void VirtualCameraIdentityAsset::SetCameraName(std::string value) {
    cameraName = std::move(value);
    cameraId = NameHash(cameraName);
}

}  // namespace MySystem::GameElementSys::CameraSys::VirtualCameraSys
