#pragma once

#include <map>
#include <string>
#include <typeindex>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The classes that content may name: components, data assets, and the kinds of entry in a list of mixed ones.
class TypeRegistry {
public:
    struct Entry {
        const TypeInfo& (*info)();
        void* (*create)();
        void (*destroy)(void*);
        /// Null for a class that is no component.
        Component* (*asComponent)(void*) = nullptr;
    };

    static TypeRegistry& Global();

    /// Under the class's own name, unless it is given another.
    template <class T>
    void Add(std::string name = {}) {
        Entry entry{&TypeOf<T>, []() -> void* { return new T(); },
                    [](void* object) { delete static_cast<T*>(object); }};
        if constexpr (std::derived_from<T, Component>) {
            entry.asComponent = [](void* object) -> Component* { return static_cast<T*>(object); };
        }
        Insert(std::move(name), typeid(T), entry);
    }

    const std::map<std::string, Entry, std::less<>>& All() const { return byName; }
    /// Throws for an unknown name.
    const Entry& Named(std::string_view name) const;
    /// The description of an object's own class. Throws when that is not registered.
    const TypeInfo& Describe(const Object& object) const;

private:
    void Insert(std::string name, const std::type_info& type, Entry entry);

    std::map<std::string, Entry, std::less<>> byName;
    std::map<std::type_index, Entry> byType;
};

}  // namespace Engine
