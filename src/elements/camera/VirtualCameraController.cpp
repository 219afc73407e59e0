/*
 * Ties a camera to its identity: `Initialize` finds the camera and registers the controller, and
 * `OnDestroy` takes it off the manager's list again.
 */
#include "elements/camera/VirtualCameraController.h"

#include "elements/camera/VirtualCameraManager.h"

namespace MySystem::GameElementSys::CameraSys::VirtualCameraSys {

void VirtualCameraController::Describe(Type<VirtualCameraController>& type) {
    type.Field("virtualCameraIdentity", &VirtualCameraController::virtualCameraIdentity);
}

void VirtualCameraController::Initialize() {
    if (isInitialized || !VirtualCameraManager::Instance() || !virtualCameraIdentity) return;
    virtualCameraBase = Owner().GetComponent<VirtualCamera>();
    if (!virtualCameraBase) return;
    VirtualCameraManager::Instance()->AddVirtualCameraController(this);
    // Set only after registering, so an earlier return leaves the way open for another try, while
    // a later call does nothing.
    isInitialized = true;
}

bool VirtualCameraController::Equals(const VirtualCameraController& other) const {
    return virtualCameraIdentity ? Equals(other.virtualCameraIdentity) : this == &other;
}

bool VirtualCameraController::Equals(const IdentityPtr& identity) const {
    // Compares ids and not pointers, so two assets with the same id are equal. A missing identity
    // on either side matches nothing.
    return virtualCameraIdentity && identity && virtualCameraIdentity->CameraId() == identity->CameraId();
}

void VirtualCameraController::OnDestroy() {
    const auto manager = VirtualCameraManager::Instance();
    // The manager may be gone before its controllers.
    if (isInitialized && manager) manager->RemoveVirtualCameraController(this);
}

}  // namespace MySystem::GameElementSys::CameraSys::VirtualCameraSys
