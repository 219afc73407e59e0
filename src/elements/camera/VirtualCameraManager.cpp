/*
 * Keeps the list of camera controllers and searches it by identity. `Initialize` only asks the
 * child controllers to initialize; each then calls back into `AddVirtualCameraController` once it
 * has what it needs.
 */
#include "elements/camera/VirtualCameraManager.h"

#include "framework/core/ExtList.h"

namespace MySystem::GameElementSys::CameraSys::VirtualCameraSys {

void VirtualCameraManager::Initialize() {
    for (const SceneObject* child : Owner().Children()) {
        // Running this again is harmless, since a registered controller returns at once.
        if (const auto controller = child->GetComponent<VirtualCameraController>()) controller->Initialize();
    }
    isInitialized = true;
}

void VirtualCameraManager::AddVirtualCameraController(Ref<VirtualCameraController> controller) {
    // Dereferences `controller`, so the null test below has to come before the search that calls
    // this.
    const auto isSame = [&](const auto& known) { return known && known->Equals(*controller); };
    if (controller && std::ranges::none_of(virtualCameraControllers, isSame)) {
        virtualCameraControllers.push_back(controller);
    }
}

void VirtualCameraManager::RemoveVirtualCameraController(Ref<VirtualCameraController> controller) {
    // Compares the references themselves, not `Equals`, which would also match another controller
    // of the same identity.
    const auto found = std::ranges::find(virtualCameraControllers, controller);
    if (!controller || found == virtualCameraControllers.end()) return;
    ExtList::RemoveSwapAt(virtualCameraControllers, int(found - virtualCameraControllers.begin()));
}

Ref<VirtualCameraController> VirtualCameraManager::GetVirtualCameraController(
    const VirtualCameraController::IdentityPtr& identity) const {
    for (const auto& controller : virtualCameraControllers) {
        // A null identity matches no controller, so the result is null.
        if (controller && controller->Equals(identity)) return controller;
    }
    return nullptr;
}

}  // namespace MySystem::GameElementSys::CameraSys::VirtualCameraSys
