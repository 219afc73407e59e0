/*
 * Reads, writes, searches and casts objects of erased class by walking the entries of their
 * descriptions. `Find` underlies all but writing: it descends through base entries and moves the
 * object pointer along with `toBase`, so what it returns is ready to use with the entry it found.
 */
#include "engine/data/TypeInfo.h"

#include "engine/core/Text.h"
#include "engine/core/TypeName.h"

namespace Engine {

TypeInfo::TypeInfo(const std::type_info& type) : type(&type), name(TypeName(type)) {}

template <class Test>
TypeInfo::Found TypeInfo::Find(void* object, const Test& test) const {
    // A class's own entries are all tried before any base, so its field hides a base's of the same
    // name wherever `Base` was called.
    for (const Entry& entry : entries) {
        if (test(entry)) return {&entry, object};
    }
    for (const Entry& entry : entries) {
        if (!entry.base) continue;
        if (const Found found = entry.base->Find(entry.toBase(object), test); found.entry) return found;
    }
    return {};
}

void TypeInfo::Read(void* object, const Json& json, Reader& reader, std::string_view ignored) const {
    for (const auto& member : json.AsObject()) {
        const std::string_view key = member.first;
        Found found = Find(object, [&](const Entry& entry) { return entry.field && entry.name == key; });
        // The exact name is sought through all the bases first, so names that differ only in case
        // stay distinct.
        if (!found.entry && !reader.IsContent()) {
            found =
                Find(object, [&](const Entry& entry) { return entry.field && EqualsIgnoringCase(entry.name, key); });
        }
        if (found.entry) {
            reader.Within(key, [&] { found.entry->field->Read(found.object, member.second, reader); });
        } else if (reader.IsContent() && (key != ignored || key.empty())) {
            // `ignored` is empty by default, so an empty key is tested apart: otherwise it would
            // pass unnoticed.
            throw EngineError("{} has no field \"{}\"", name, key);
        } else if (!reader.IsContent()) {
            reader.NoteLoss(fmt::format("{} has no field \"{}\"", name, key));
        }
    }
    // Base fields were read one by one, not through the base's `Read`, so this runs once, after
    // all members.
    if (onLoaded) onLoaded(object);
}

Json TypeInfo::Write(const void* object) const {
    Json::Members members;
    for (const Entry& entry : entries) {
        if (entry.field) members.Append(std::string(entry.name), entry.field->Write(object));
        if (!entry.base) continue;
        Json inherited = entry.base->Write(entry.toBase(const_cast<void*>(object)));
        for (auto& [key, value] : inherited.AsObject()) members.Append(std::move(key), std::move(value));
    }
    return members;
}

TypeInfo::Found TypeInfo::FindMethod(void* object, std::string_view method) const {
    return Find(object, [&](const Entry& entry) { return entry.method && entry.name == method; });
}

void* TypeInfo::CastTo(void* object, const std::type_info& wanted) const {
    if (*type == wanted) return object;
    // `found.object` is the part whose class holds the base entry, so one more `toBase` completes
    // the cast.
    const Found found = Find(object, [&](const Entry& entry) { return entry.base && *entry.base->type == wanted; });
    return found.entry ? found.entry->toBase(found.object) : nullptr;
}

}  // namespace Engine
