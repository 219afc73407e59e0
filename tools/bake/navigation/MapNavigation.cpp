#include "bake/navigation/MapNavigation.h"

#include "engine/Application.h"
#include "engine/Types.h"
#include "engine/assets/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/scene/HierarchyBuilder.h"

namespace Bake {
namespace {

/// Opens the templates that an object is made of, so that the build learns of them.
void OpenTemplates(SourceFolder& content, const Source& object) {
    if (object.Has("template")) {
        const std::string name = "templates/" + object["template"].Text();
        // The build knows already of those that it bakes itself.
        if (content.Contains(name)) OpenTemplates(content, content.Open(name));
    }
    if (!object.Has("children")) return;
    for (const auto& [name, child] : object["children"].Members()) OpenTemplates(content, child);
}

/// This program does not know the game's components, and needs none but the colliders.
Json CollidersOnly(const Json& object) {
    Json kept = Json::Members();
    for (const auto& [key, value] : object.AsObject()) {
        // The template is written out already, and naming it would bring its other components back.
        if (key == "template") continue;
        if (key == "children") {
            kept[key] = Json::Members();
            for (const auto& [name, child] : value.AsObject()) kept[key][name] = CollidersOnly(child);
        } else if (!std::isupper(static_cast<unsigned char>(key[0])) ||
                   key.substr(0, key.find('#')).ends_with("Collider")) {
            kept[key] = value;
        }
    }
    return kept;
}

}  // namespace

std::string BuildNavigation(SourceFolder& content, const std::string& name) {
    Application::Options options;
    options.host.contentFolder = content.Root();
    const Application application(options);
    RegisterEngineTypes(TypeRegistry::Global());

    const std::string colliders = name + " (colliders)";
    Assets::Provide(colliders, CollidersOnly(*ExpandedHierarchy(name)).ToText());
    OpenTemplates(content, content.Open(name));
    const std::unique_ptr<SceneObject> map = HierarchyBuilder::Build(colliders);
    try {
        return NavMeshData::Bake(*map).ToBytes();
    } catch (const EngineError& error) {
        content.Open(name).Fail(error.what());
    }
}

}  // namespace Bake
