#include "engine/Types.h"

#include "engine/animation/Animator.h"
#include "engine/animation/BoneAttachment.h"
#include "engine/animation/StateMachine.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/data/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/MeshCollider.h"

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
}

}  // namespace Engine
