/*
 * Gives the name and id that come from `ANamedAsset` camera-specific names, in code as in data,
 * and stores nothing of its own.
 */
#pragma once

#include "elements/pool/ANamedAsset.h"

namespace MySystem::GameElementSys::CameraSys::VirtualCameraSys {

/// Names one virtual camera.
class VirtualCameraIdentityAsset : public ANamedAsset<VirtualCameraIdentityAsset> {
public:
    static constexpr std::string_view typeSuffix = " VirtualCameraIdentity";

    static void Describe(Type<VirtualCameraIdentityAsset>& type) {
        // `cameraName` and `cameraId` are further names for the inherited members, not separate
        // values.
        type.Base<ANamedAsset>()
            .Field("cameraName", &VirtualCameraIdentityAsset::name)
            .Field("cameraId", &VirtualCameraIdentityAsset::id);
    }

    const std::string& CameraName() const { return name; }
    void SetCameraName(std::string value) { Rename(std::move(value)); }
    int CameraId() const { return id; }
};

}  // namespace MySystem::GameElementSys::CameraSys::VirtualCameraSys
