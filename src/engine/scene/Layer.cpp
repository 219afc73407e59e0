/*
 * Turns layer names into indices and masks, where an index is the name's position in the project
 * settings.
 */
#include "engine/scene/Layer.h"

#include "engine/assets/ProjectSettings.h"
#include "engine/data/Reader.h"

namespace Engine {

Layer Layer::Named(std::string_view name) {
    const std::vector<std::string>& names = ProjectSettings::Get().layers;
    const auto found = std::ranges::find(names, name);
    // A mask has 32 bits, so a name at position 32 or later counts as unknown.
    if (found == names.end() || found - names.begin() >= count) throw EngineError("unknown layer \"{}\"", name);
    return {static_cast<int>(found - names.begin())};
}

const std::string& Layer::Name() const {
    return ProjectSettings::Get().layers.at(index);
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask.With(Layer::Named(name));
    return mask;
}

void LayerMask::ReadJson(const Json& json, Reader&) {
    if (json == Json("Everything")) {
        *this = Everything();
        return;
    }
    // With adds to the present bits, so they are cleared first; an empty list gives an empty mask.
    bits = 0;
    for (const Json& name : json.AsArray()) *this = With(Layer::Named(name.AsString()));
}

}  // namespace Engine
