#pragma once

#include <string>
#include <string_view>

#include "framework/core/Prelude.h"

namespace MySystem::GameElementSys::CameraSys::VirtualCameraSys {

/// Names one virtual camera.
class VirtualCameraIdentityAsset {
public:
    static void Describe(Type<VirtualCameraIdentityAsset>& type);
    /// Fills an empty name from the asset's own, and the id from the name.
    void OnLoaded();

    const std::string& CameraName() const { return cameraName; }
    void SetCameraName(std::string value);
    int CameraId() const { return cameraId; }

    bool operator==(const VirtualCameraIdentityAsset& other) const { return cameraId == other.cameraId; }
    bool operator==(int id) const { return cameraId == id; }
    bool operator==(std::string_view text) const { return !text.empty() && cameraName == text; }

private:
    /// The asset's own name, such as "Boss VirtualCameraIdentity".
    std::string name;
    std::string cameraName;
    int cameraId = 0;
};

}  // namespace MySystem::GameElementSys::CameraSys::VirtualCameraSys
