/*
 * Settles a camera's name when the asset is loaded and derives the id from it.
 */
#include "elements/camera/VirtualCameraIdentityAsset.h"

#include "elements/pool/ANamedAsset.h"

namespace MySystem::GameElementSys::CameraSys::VirtualCameraSys {

void VirtualCameraIdentityAsset::Describe(Type<VirtualCameraIdentityAsset>& type) {
    type.Field("name", &VirtualCameraIdentityAsset::name).Field("cameraName", &VirtualCameraIdentityAsset::cameraName);
}

void VirtualCameraIdentityAsset::OnLoaded() {
    // Even a name that was set goes through `SetCameraName`, since that is where the id is
    // computed.
    SetCameraName(cameraName.empty() ? WithoutTypeSuffix(name, " VirtualCameraIdentity") : cameraName);
}

void VirtualCameraIdentityAsset::SetCameraName(std::string value) {
    cameraName = std::move(value);
    // Hashes the member because `value` has been moved from.
    cameraId = NameHash(cameraName);
}

}  // namespace MySystem::GameElementSys::CameraSys::VirtualCameraSys
