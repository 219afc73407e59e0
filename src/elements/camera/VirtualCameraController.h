#pragma once

#include <memory>

#include "elements/camera/VirtualCameraIdentityAsset.h"
#include "engine/render/VirtualCamera.h"
#include "framework/core/IInitializable.h"

namespace MySystem::GameElementSys::CameraSys::VirtualCameraSys {

/// Gives the virtual camera on its object an identity by which the `VirtualCameraManager` finds it.
class VirtualCameraController : public Component, public virtual IInitializable {
public:
    using IdentityPtr = std::shared_ptr<const VirtualCameraIdentityAsset>;

    static void Describe(Type<VirtualCameraController>& type);

    /// Registers with the manager. Without one, an identity or a camera, it does nothing and can be tried again.
    void Initialize() override;

    const IdentityPtr& VirtualCameraIdentity() const { return virtualCameraIdentity; }
    void SetVirtualCameraIdentity(IdentityPtr value) { virtualCameraIdentity = std::move(value); }
    Ref<VirtualCamera> VirtualCameraBase() const { return virtualCameraBase; }
    void SetVirtualCameraBase(Ref<VirtualCamera> value) { virtualCameraBase = value; }

    /// By identity; a controller without one equals only itself.
    bool Equals(const VirtualCameraController& other) const;
    bool Equals(const IdentityPtr& identity) const;

protected:
    void OnDestroy() override;

private:
    IdentityPtr virtualCameraIdentity;
    Ref<VirtualCamera> virtualCameraBase;
};

}  // namespace MySystem::GameElementSys::CameraSys::VirtualCameraSys
