// Resolves the references and listeners that content writes. docs/content.md gives the forms.

#include "engine/core/Text.h"
#include "engine/core/TypeName.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/Templates.h"

namespace Engine {

namespace {

/// The object above this one for a search, which for the top of a copy is the parent of its original.
SceneObject* Above(SceneObject& object, const Reader& reader) {
    if (object.Parent()) return object.Parent();
    // Above the surroundings the search simply follows parents, and a top there ends it with null.
    return &object == &reader.object->Root() ? reader.surroundings : nullptr;
}

/// The shallowest object of that name below `scope`, leaving out the branch that has been searched already.
SceneObject* FindBelow(SceneObject& scope, const SceneObject* searched, std::string_view name) {
    std::vector<SceneObject*> level(scope.Children().begin(), scope.Children().end()), deeper;
    for (; !level.empty(); level = std::exchange(deeper, {})) {
        SceneObject* found = nullptr;
        for (SceneObject* object : level) {
            // Skipping here also keeps the children of the searched object out of the next level.
            if (object == searched) continue;
            if (object->Name() == name) {
                // A level is read to its end before anything is returned, so two matches at equal
                // depth are an error, while a deeper one of the same name is not noticed.
                if (found) throw EngineError("\"{}\" could be {} or {}", name, found->Path(), object->Path());
                found = object;
            }
            deeper.insert(deeper.end(), object->Children().begin(), object->Children().end());
        }
        if (found) return found;
    }
    return nullptr;
}

// Widens the search one ancestor at a time. From Hand in Arm in Body, it looks below Hand, then
// below Arm without Hand, then below Body without Arm, so a near match wins over a far one.
SceneObject* FindNearest(std::string_view name, const Reader& reader) {
    const SceneObject* searched = nullptr;
    for (SceneObject* scope = reader.object; scope; searched = scope, scope = Above(*scope, reader)) {
        if (SceneObject* found = FindBelow(*scope, searched, name)) return found;
        // Last, because whoever places a template chooses the name of its top, which must not capture its references.
        if (scope->Name() == name) return scope;
    }
    return nullptr;
}

SceneObject& FindObject(std::string_view path, const Reader& reader) {
    if (path.starts_with('@')) return LoadTemplate(path.substr(1));
    if (!reader.object) throw EngineError("outside a hierarchy, only a template (\"@key\") can be referred to");

    SceneObject* object = reader.object;
    bool isFirst = true;
    for (const std::string_view step : Split(path, '/')) {
        if (step == "..") {
            object = Above(*object, reader);
        } else if (step != ".") {
            // Only a name in first place is searched for outward. "Muzzle" may be found far away,
            // but in "./Muzzle" or "Gun/Muzzle" it must be a direct child of the step before.
            object = isFirst ? FindNearest(step, reader) : object->Find(step).Get();
        }
        if (!object) throw EngineError("no object is found at \"{}\"", path);
        isFirst = false;
    }
    return *object;
}

bool IsOfType(Component& component, std::string_view name) {
    const std::type_info& type = *TypeRegistry::Global().Named(name).info().type;
    // The cast to void pointer gives the address of the whole object, not of its Component part,
    // and CastTo starts from there.
    return TypeRegistry::Global().Describe(component).CastTo(dynamic_cast<void*>(&component), type) != nullptr;
}

}  // namespace

Object& Detail::ResolveReference(std::string_view text, void* (*cast)(Object&), const std::type_info& wanted,
                                 Reader& reader) {
    const size_t colon = text.find(':');
    const std::string_view path = text.substr(0, colon);
    // "Body:Collider" splits into the path "Body" and the type "Collider"; without a colon the
    // type stays empty and does not restrict the match.
    const std::string_view type = colon == std::string_view::npos ? "" : text.substr(colon + 1);

    const bool climbs = path == "^";
    // "^" starts at the object being read and tries each one above it in turn. Any other path
    // tries one object and then gives up.
    for (SceneObject* object = &FindObject(climbs ? "." : path, reader); object;
         object = climbs ? Above(*object, reader) : nullptr) {
        if (type.empty() && cast(*object)) return *object;
        for (const auto& component : object->Components()) {
            if (!type.empty() && !IsOfType(*component, type)) continue;
            if (cast(*component)) return *component;
            // This matters when a type is written: "Hand:Collider" can fill a reference to a scene
            // object, and yields the object that carries the collider.
            if (cast(*object)) return *object;
        }
    }
    throw EngineError("no {} is found at \"{}\"", TypeName(wanted), text);
}

std::function<void(const void*)> Detail::ReadListener(const Json& json, const std::type_info* firstArgument,
                                                      Reader& reader) {
    const std::string& text = (json.IsObject() ? json.At("call") : json).AsString();
    // The last dot is the one before the method, so "Door:Lock.Open" becomes the target
    // "Door:Lock" and the method "Open".
    const size_t dot = text.rfind('.');
    if (dot == std::string::npos) throw EngineError("\"{}\" is not \"Type.Method\" or \"Path:Type.Method\"", text);

    Ref<Component> target;
    // Without a path the target is the nearest component of that type, on this object or above:
    // "Lock.Open" is resolved as "^:Lock".
    ReadValue(target, (text.find(':') == std::string::npos ? "^:" : "") + text.substr(0, dot), reader);
    const TypeInfo& type = TypeRegistry::Global().Describe(*target);
    const TypeInfo::Found found = type.FindMethod(dynamic_cast<void*>(target.Get()), text.substr(dot + 1));
    if (!found.entry) throw EngineError("{} has no method \"{}\"", type.name, text.substr(dot + 1));

    const MethodInfo& method = *found.entry->method;
    std::shared_ptr<const void> given;
    // A written argument is read once, here, and passed at every call in place of the event's own.
    // Without one, a method that takes a parameter needs the event's first argument to be of
    // exactly that type, since it is handed over as an untyped pointer.
    if (json.IsObject()) {
        given = method.ReadArgument(json.At("argument"), reader);
    } else if (method.Parameter() && (!firstArgument || *firstArgument != *method.Parameter())) {
        throw EngineError("\"{}\" needs an argument that this event does not pass", text);
    }
    return [target, &method, object = found.object, given](const void* passed) {
        // The object pointer is a plain address belonging to the target, so it may be used only
        // while the reference still holds.
        if (target) method.Call(object, given ? given.get() : passed);
    };
}

}  // namespace Engine
