/*
 * Enters the engine's own types in a type registry that the caller owns, with one `Add` call for
 * each type. The function keeps no state and returns nothing, so its whole effect is on the
 * registry passed in. The calls run from settings and sound through physics and animation, then
 * drawing and feedbacks, to the user interface. The includes bring in the classes that the calls
 * name as template arguments.
 */
#include "engine/Types.h"

#include "engine/animation/Animator.h"
#include "engine/animation/BoneAttachment.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/TypeRegistry.h"
#include "engine/feedback/AnimatedFeedbackPlayer.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FeedbackTimeManager.h"
#include "engine/feedback/Feedbacks.h"
#include "engine/feedback/FloatingBar.h"
#include "engine/feedback/VignetteShaker.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostVolume.h"
#include "engine/render/RenderFeature.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/OnScreenControl.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchSwitch.h"
#include "engine/ui/UiAnimator.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTween.h"
#include "engine/ui/VideoPlayer.h"

namespace Engine {

// The list is written by hand: nothing here finds types by itself, so a new engine type needs its
// own line as well as an include above. A call carries no name and no instance, only the type.
void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<ProjectSettings>();
    types.Add<AudioMixer>();
    types.Add<AudioSource>();

    types.Add<BoxCollider>();
    types.Add<SphereCollider>();
    types.Add<CapsuleCollider>();
    types.Add<MeshCollider>();
    types.Add<CharacterMotor>();
    types.Add<NavMeshAgent>();
    // Animator and BoneAttachment each have a static `Describe` that names the fields and methods
    // they expose, such as "stateMachine" or "bone".
    types.Add<Animator>();
    types.Add<BoneAttachment>();

    types.Add<GraphicsSettings>();
    types.Add<Sky>();
    types.Add<Camera>();
    types.Add<VirtualCamera>();
    types.Add<Light>();
    types.Add<ModelRenderer>();
    types.Add<Outline>();
    types.Add<ParticleSystem>();
    types.Add<TrailRenderer>();
    types.Add<PostVolume>();
    types.Add<FeedbackPlayer>();
    types.Add<AnimatedFeedbackPlayer>();
    types.Add<FeedbackTimeManager>();
    types.Add<FloatingBar>();
    types.Add<VignetteShaker>();
    // Every kind of feedback is a type of its own here; entering FeedbackPlayer does not enter
    // these.
    types.Add<ParticlesFeedback>();
    types.Add<FlashFeedback>();
    types.Add<CameraShakeFeedback>();
    types.Add<VignetteFeedback>();
    types.Add<SlowMotionFeedback>();
    types.Add<HapticFeedback>();
    types.Add<EventFeedback>();

    types.Add<Canvas>();
    types.Add<CanvasGroup>();
    types.Add<UiRect>();
    types.Add<LayoutGroup>();
    types.Add<UiImage>();
    types.Add<UiText>();
    types.Add<UiButton>();
    types.Add<UiSlider>();
    types.Add<UiSliderGrip>();
    types.Add<ScrollView>();
    types.Add<Joystick>();
    types.Add<OnScreenButton>();
    types.Add<TouchSwitch>();
    types.Add<UiTween>();
    types.Add<UiAnimator>();
    types.Add<VideoPlayer>();
}

}  // namespace Engine
