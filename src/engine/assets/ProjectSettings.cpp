/*
 * Ties the settings' members to their field names and hands out the loaded settings by reference.
 */
#include "engine/assets/ProjectSettings.h"

#include "engine/core/AppLocal.h"
#include "engine/data/Type.h"

namespace Engine {

void ProjectSettings::Describe(Type<ProjectSettings>& type) {
    type.Field("layers", &ProjectSettings::layers)
        .Field("ignoredCollisions", &ProjectSettings::ignoredCollisions)
        .Field("scenes", &ProjectSettings::scenes)
        .Field("addresses", &ProjectSettings::addresses);
}

const ProjectSettings& ProjectSettings::Get() {
    struct Loaded {
        std::shared_ptr<const ProjectSettings> settings = Assets::Load<ProjectSettings>("settings/project");
    };
    // The `Loaded` behind this reference holds a shared pointer, which keeps the settings in
    // memory as long as it exists itself.
    return *AppLocal<Loaded>().settings;
}

}  // namespace Engine
