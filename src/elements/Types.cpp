#include "elements/Types.h"

#include "elements/camera/VirtualCameraManager.h"
#include "elements/pool/PoolManager.h"
#include "elements/scene/GrabScreenFeature.h"
#include "elements/scene/LightFlicker.h"
#include "elements/scene/LightOptimize.h"
#include "elements/scene/SimplePlayerController.h"
#include "engine/data/TypeRegistry.h"

namespace MySystem {

void RegisterElementTypes(Engine::TypeRegistry& types) {
    types.Add<GameElementSys::PoolSys::PoolManager>();

    namespace Cameras = GameElementSys::CameraSys::VirtualCameraSys;
    types.Add<Cameras::VirtualCameraIdentityAsset>();
    types.Add<Cameras::VirtualCameraController>();
    types.Add<Cameras::VirtualCameraManager>();
    types.Add<GrabScreenFeature>();
    types.Add<LightFlicker>();
    types.Add<LightOptimize>();
    types.Add<SimplePlayerController>();
}

}  // namespace MySystem
