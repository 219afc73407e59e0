#include "engine/Types.h"

#include "engine/assets/ProjectSettings.h"
#include "engine/data/TypeRegistry.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<ProjectSettings>();
}

}  // namespace Engine
