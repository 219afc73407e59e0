/*
 * Expands a scene or template document into one JSON tree in which the templates it names are
 * filled in and its own changes are laid over them. ExpandedHierarchy runs Override on an empty
 * object inside a cached load. Override fetches a named template through ExpandedHierarchy again,
 * so templates may build on templates, and goes through OverrideChild for children, which leads
 * back to Override.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/core/Text.h"
#include "engine/scene/HierarchyBuilder.h"

namespace Engine {

namespace {

// Only its type id is used, to tell Cached which form of the document is meant.
struct Expanded {};

void Override(Json& object, const Json& written, Reader& reader);

/// `path` is a child's name, or leads through children that are already there.
void OverrideChild(Json& object, std::string_view path, const Json& written, Reader& reader) {
    Json& children = object["children"];
    if (children.IsNull()) children = Json::Members();
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // Removing a child or stepping through it needs one that exists, while a plain name may add a
    // new one.
    const bool needsChild = slash != std::string_view::npos || written.IsNull();
    if (needsChild && !children.Find(name)) throw EngineError("there is no child \"{}\" to override", name);

    if (slash != std::string_view::npos) {
        OverrideChild(children[name], path.substr(slash + 1), written, reader);
    } else if (written.IsNull()) {
        children.AsObject().Remove(name);
    } else {
        Override(children[name], written, reader);
    }
}

void Override(Json& object, const Json& written, Reader& reader) {
    if (const Json* key = written.Find("template")) {
        // This replaces whatever the object held, so it must come before the written keys are
        // merged. The template's own name is dropped; a name written beside it is merged below.
        object = *ExpandedHierarchy(TemplateFile(key->AsString()));
        object.AsObject().Remove("name");
    }
    if (object.IsNull()) object = Json::Members();

    for (const auto& [key, value] : written.AsObject()) {
        if (key == "children") {
            for (const auto& child : value.AsObject()) {
                reader.Within(child.first, [&] {
                    if (value.Find(child.first) != &child.second) throw EngineError("two children have this name");
                    OverrideChild(object, child.first, child.second, reader);
                });
            }
        } else if (value.IsNull()) {
            object.AsObject().Remove(key);
        } else {
            object[key].Merge(value);
        }
    }
}

}  // namespace

std::string TemplateFile(std::string_view key) {
    std::string name(key);
    for (const auto& [address, target] : ProjectSettings::Get().addresses) {
        const std::vector<std::string_view> ends = Split(address, '*');
        // The size check makes the star stand for at least one character and keeps the two ends
        // from overlapping in the key.
        if (ends.size() != 2 || key.size() < address.size() || !key.starts_with(ends[0]) || !key.ends_with(ends[1]))
            continue;
        name =
            fmt::to_string(fmt::join(Split(target, '*'), key.substr(ends[0].size(), key.size() - address.size() + 1)));
    }
    return Assets::DocumentKey("templates/" + name);
}

std::shared_ptr<const Json> ExpandedHierarchy(std::string_view file) {
    const auto expand = [](const std::string& key) -> std::shared_ptr<void> {
        const std::shared_ptr<const Json> written = Assets::Document(key);
        auto expanded = std::make_shared<Json>();
        Reader reader(key, Reader::Rules::Content);
        reader.Within("", [&] { Override(*expanded, *written, reader); });
        return expanded;
    };
    return std::static_pointer_cast<const Json>(Assets::Cached(Assets::DocumentKey(file), typeid(Expanded), expand));
}

}  // namespace Engine
