#pragma once

#include <vector>

#include "elements/camera/VirtualCameraController.h"
#include "framework/core/ASingleton.h"

namespace MySystem::GameElementSys::CameraSys::VirtualCameraSys {

/// Finds a scene's virtual cameras by identity.
class VirtualCameraManager : public ASingleton<VirtualCameraManager> {
public:
    /// Registers the controllers on its direct children.
    void Initialize() override;

    /// The first controller of an identity stays.
    void AddVirtualCameraController(Ref<VirtualCameraController> controller);
    /// Only this very controller, so that a refused duplicate cannot take the kept one along. The last takes its place.
    void RemoveVirtualCameraController(Ref<VirtualCameraController> controller);
    Ref<VirtualCameraController> GetVirtualCameraController(const VirtualCameraController::IdentityPtr& identity) const;

    const std::vector<Ref<VirtualCameraController>>& VirtualCameraControllers() const {
        return virtualCameraControllers;
    }

protected:
    void OnFirstFrame() override { Initialize(); }

private:
    std::vector<Ref<VirtualCameraController>> virtualCameraControllers;
};

}  // namespace MySystem::GameElementSys::CameraSys::VirtualCameraSys
