/*
 * Builds an object tree in two passes over the same JSON. Shape makes objects and attaches
 * components, and Fill then reads the component fields. The passes are matched by position alone,
 * so both must walk the members in the same order and nothing may add or remove components or
 * children in between. Around each step the reader is told the name of the object or member it is
 * in.
 */
#include "engine/scene/HierarchyBuilder.h"

#include "engine/data/TypeRegistry.h"

namespace Engine {

namespace {

/// Components are told from an object's own properties by their capital letter.
bool NamesComponent(std::string_view key) {
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

/// "BoxCollider#2" is a second BoxCollider.
const TypeRegistry::Entry& ComponentType(std::string_view key) {
    // Without a '#', find gives npos and substr keeps the whole key.
    const TypeRegistry::Entry& entry = TypeRegistry::Global().Named(key.substr(0, key.find('#')));
    if (!entry.asComponent) throw EngineError("{} is not a component", key);
    return entry;
}

template <class T>
T ValueOf(const Json& json, Reader& reader) {
    T value{};
    ReadValue(value, json, reader);
    return value;
}

}  // namespace

HierarchyBuilder::HierarchyBuilder(std::string source, std::shared_ptr<const Json> json)
    : reader(std::move(source), Reader::Rules::Content), document(std::move(json)) {}

std::unique_ptr<SceneObject> HierarchyBuilder::Build(std::string_view file) {
    return HierarchyBuilder(Assets::DocumentKey(file), ExpandedHierarchy(file))
        .Run(std::filesystem::path(file).stem().string());
}

// Builds again from the JSON kept in `source`, so field values changed since then are not carried
// over. The new root gets no parent here; the reader is only given the original's parent as its
// surroundings.
std::unique_ptr<SceneObject> HierarchyBuilder::Copy(const SceneObject& original) {
    if (!original.source) throw EngineError("{} was not made from content, and cannot be copied", original.Path());
    HierarchyBuilder builder(original.Path(), original.source);
    builder.reader.surroundings = original.parent;
    return builder.Run(original.name);
}

// Adds the template's file to the name of the step, in the form "Lamp(file)", when the object
// comes from a template. The label is a local that lives until the step has returned.
template <class Step>
void HierarchyBuilder::WithinObject(std::string_view name, const Json& json, const Step& step) {
    const Json* origin = json.Find("template");
    const std::string label = origin ? fmt::format("{}({})", name, TemplateFile(origin->AsString())) : "";
    reader.Within(origin ? label : name, step);
}

std::unique_ptr<SceneObject> HierarchyBuilder::Run(std::string name) {
    std::unique_ptr<SceneObject> root(SceneObject::Make(std::move(name), ObjectHeap::Group::busy));
    WithinObject("", *document, [&] {
        Shape(*root, *document);
        Fill(*root, *document);
    });
    return root;
}

void HierarchyBuilder::Shape(SceneObject& object, const Json& json) {
    // Shares ownership of the whole document while pointing at this object's part of it, so the
    // part stays valid for a later Copy. `json` must therefore lie inside `document`.
    object.source = std::shared_ptr<const Json>(document, &json);
    for (const auto& member : json.AsObject()) {
        if (member.first != "children") {
            reader.Within(member.first, [&] { SetProperty(object, member.first, member.second); });
            continue;
        }
        for (const auto& entry : member.second.AsObject()) {
            SceneObject& child =
                *object.children.emplace_back(SceneObject::Make(entry.first, ObjectHeap::Group::common));
            // Set before Shape goes into the child, since SetProperty accepts "name" only on an
            // object without a parent.
            child.parent = &object;
            WithinObject(entry.first, entry.second, [&] { Shape(child, entry.second); });
        }
    }
}

void HierarchyBuilder::SetProperty(SceneObject& object, std::string_view key, const Json& value) {
    if (NamesComponent(key)) {
        const TypeRegistry::Entry& type = ComponentType(key);
        Component& component = object.Attach(std::unique_ptr<Component>(type.asComponent(type.create())));
        // Writes the flag directly, because SetEnabled could go on to RefreshRunning while the
        // tree is still being made.
        if (const Json* enabled = value.Find("enabled")) component.isEnabled = enabled->AsBool();
    } else if (key == "position") {
        object.SetLocalPosition(ValueOf<Vec3>(value, reader));
    } else if (key == "rotation") {
        object.SetLocalRotation(ValueOf<Quat>(value, reader));
    } else if (key == "scale") {
        object.SetLocalScale(ValueOf<Vec3>(value, reader));
    } else if (key == "active") {
        object.isActiveSelf = value.AsBool();
    } else if (key == "tag") {
        object.tag = value.AsString();
    } else if (key == "layer") {
        object.layer = Layer::Named(value.AsString());
    } else if (key == "name" && !object.parent) {
        object.name = value.AsString();
    } else if (key != "template") {
        // "template" is let through without effect, having served for the label. Any other unknown
        // key ends the build, and so does "name" on a child.
        throw EngineError("an object has no such property");
    }
}

void HierarchyBuilder::Fill(SceneObject& object, const Json& json) {
    size_t components = 0, children = 0;
    for (const auto& member : json.AsObject()) {
        if (NamesComponent(member.first)) {
            // Set for each component anew: if "children" stands before a component, the recursion
            // has left the reader pointing at a descendant.
            reader.object = &object;
            // The cast to void* gives the start of the complete object, not of its Component part,
            // which may lie elsewhere. The counter moves on only for components: with
            // "BoxCollider", "position" and "BoxCollider#2", the last one is number 1.
            void* component = dynamic_cast<void*>(object.components[components++].get());
            reader.Within(member.first, [&] {
                ComponentType(member.first).info().Read(component, member.second, reader, "enabled");
            });
        } else if (member.first == "children") {
            for (const auto& entry : member.second.AsObject()) {
                WithinObject(entry.first, entry.second, [&] { Fill(*object.children[children++], entry.second); });
            }
        }
    }
}

}  // namespace Engine
