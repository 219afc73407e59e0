/*
 * Hands the element types to the engine's type registry: the pool manager, then effects, audio,
 * cameras and a few scene components. One function makes all the calls, and the registry passed in
 * is the only state it touches. The types come from several nested namespaces, which short aliases
 * keep readable.
 */
#include "elements/Types.h"

#include "elements/audio/AudioLightweightManager.h"
#include "elements/audio/AudioManager.h"
#include "elements/audio/AudioMixerManager.h"
#include "elements/audio/BGManager.h"
#include "elements/audio/SoundPlayers.h"
#include "elements/audio/TestLightweightSystem.h"
#include "elements/camera/VirtualCameraManager.h"
#include "elements/effects/EffectFeedback.h"
#include "elements/effects/EffectManager.h"
#include "elements/pool/PoolManager.h"
#include "elements/scene/GrabScreenFeature.h"
#include "elements/scene/LightFlicker.h"
#include "elements/scene/LightOptimize.h"
#include "elements/scene/SimplePlayerController.h"
#include "engine/data/TypeRegistry.h"

namespace MySystem {

// A new element type needs its header included above and a line of its own here, since nothing is
// gathered automatically.
void RegisterElementTypes(Engine::TypeRegistry& types) {
    types.Add<GameElementSys::PoolSys::PoolManager>();

    namespace Effects = GameElementSys::EffectSys;
    types.Add<Effects::EffectCatalogAsset>();
    types.Add<Effects::EffectInfoAsset>();
    types.Add<Effects::EffectObjScr>();
    types.Add<Effects::EffectManager>();
    types.Add<Effects::EffectFeedback>();

    namespace Audio = GameElementSys::AudioSys;
    // The lightweight system is nested one level below the audio namespace, beside the mixer's, so
    // both need a further qualifier.
    types.Add<Audio::LightweightSys::AudioBusCatalogAsset>();
    types.Add<Audio::LightweightSys::AudioBusInfoAsset>();
    types.Add<Audio::LightweightSys::AudioSoundCatalogAsset>();
    types.Add<Audio::LightweightSys::AudioSoundInfoAsset>();
    types.Add<Audio::LightweightSys::AudioSourceScr>();
    types.Add<Audio::LightweightSys::AudioBusScr>();
    types.Add<Audio::LightweightSys::AudioLightweightManager>();
    types.Add<Audio::LightweightSys::TestLightweightSystem>();
    types.Add<Audio::AudioMixerSys::AudioMixerManager>();
    types.Add<Audio::AudioManager>();
    types.Add<Audio::SoundPlayer>();
    types.Add<Audio::ButtonClickSound>();
    types.Add<Audio::SoundFeedback>();
    // Its header sits in the audio folder, but its namespace is a sibling of the audio one, so the
    // alias above can't reach it.
    types.Add<GameElementSys::BGSys::BGManager>();

    namespace Cameras = GameElementSys::CameraSys::VirtualCameraSys;
    types.Add<Cameras::VirtualCameraIdentityAsset>();
    types.Add<Cameras::VirtualCameraController>();
    types.Add<Cameras::VirtualCameraManager>();
    // The last four need no alias, as their plain names are found from within this namespace.
    types.Add<GrabScreenFeature>();
    types.Add<LightFlicker>();
    types.Add<LightOptimize>();
    types.Add<SimplePlayerController>();
}

}  // namespace MySystem
