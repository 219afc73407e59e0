/*
 * Keeps the registered classes twice: by name, to create what content asks for, and by C++ type,
 * to describe an object that exists.
 */
#include "engine/data/TypeRegistry.h"

#include "engine/core/TypeName.h"

namespace Engine {

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Insert(std::string name, const std::type_info& type, Entry entry) {
    if (name.empty()) name = TypeName(type);
    // `emplace` leaves an earlier entry in place, so adding a class again under its name passes,
    // while another class there has a different `info` and throws.
    if (byName.emplace(name, entry).first->second.info != entry.info) throw EngineError("Two types are named {}", name);
    byType.emplace(type, entry);
}

const TypeRegistry::Entry& TypeRegistry::Named(std::string_view name) const {
    const auto found = byName.find(name);
    if (found == byName.end()) throw EngineError("unknown type \"{}\"", name);
    return found->second;
}

const TypeInfo& TypeRegistry::Describe(const Object& object) const {
    const auto found = byType.find(typeid(object));
    if (found == byType.end()) throw EngineError("{} is not registered", TypeName(typeid(object)));
    return found->second.info();
}

void* Detail::CreateNamedType(const std::type_info& base, const Json& json, Reader& reader) {
    const TypeRegistry::Entry& entry = TypeRegistry::Global().Named(json.At("type").AsString());
    const TypeInfo& info = entry.info();
    // Until `release`, a throw destroys the object through its own class's `destroy`.
    std::unique_ptr<void, void (*)(void*)> object(entry.create(), entry.destroy);
    if (!info.CastTo(object.get(), base)) throw EngineError("{} is not described as a {}", info.name, TypeName(base));
    info.Read(object.get(), json, reader, "type");
    // The pointer handed out is the base part's, whose address may differ from the object's.
    return info.CastTo(object.release(), base);
}

}  // namespace Engine
