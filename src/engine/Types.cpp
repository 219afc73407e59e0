#include "engine/Types.h"

#include "engine/animation/Animator.h"
#include "engine/animation/BoneAttachment.h"
#include "engine/animation/StateMachine.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/data/TypeRegistry.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<ProjectSettings>();
    types.Add<Animator>();
    types.Add<BoneAttachment>();
    types.Add<StateMachine>();
}

}  // namespace Engine
