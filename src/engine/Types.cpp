#include "engine/Types.h"

#include "engine/animation/Animator.h"
#include "engine/animation/BoneAttachment.h"
#include "engine/animation/StateMachine.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/data/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/MeshCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/OnScreenControl.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTween.h"
#include "engine/ui/VideoPlayer.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<ProjectSettings>();

    types.Add<BoxCollider>();
    types.Add<SphereCollider>();
    types.Add<CapsuleCollider>();
    types.Add<MeshCollider>();
    types.Add<CharacterMotor>();
    types.Add<NavMeshAgent>();
    types.Add<Animator>();
    types.Add<BoneAttachment>();
    types.Add<StateMachine>();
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
    types.Add<VideoPlayer>();
}

}  // namespace Engine
