#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/data/Reader.h"

namespace Engine {

class Component;

class FieldInfo {
public:
    virtual ~FieldInfo() = default;
    virtual void Read(void* object, const Json& json, Reader& reader) const = 0;
    virtual Json Write(const void* object) const = 0;
};

class MethodInfo {
public:
    virtual ~MethodInfo() = default;
    /// Null for a method without a parameter.
    virtual const std::type_info* Parameter() const = 0;
    virtual std::shared_ptr<const void> ReadArgument(const Json& json, Reader& reader) const = 0;
    virtual void Call(void* object, const void* argument) const = 0;
};

/// What a class's `Describe` said, with the class itself erased. Every `void*` here points at an object of that class.
class TypeInfo {
public:
    using Cast = void* (*)(void*);

    /// A field, a method or, with neither, a base class whose own entries belong at this place.
    struct Entry {
        std::string_view name;
        std::shared_ptr<const FieldInfo> field;
        std::shared_ptr<const MethodInfo> method;
        const TypeInfo* base = nullptr;
        Cast toBase = nullptr;
    };

    /// An entry, and the part of an object that it applies to.
    struct Found {
        const Entry* entry = nullptr;
        void* object = nullptr;
    };

    explicit TypeInfo(const std::type_info& type);

    /// Reads the members of `json` in their order, bar `ignored`, and then calls `OnLoaded` if the class has one.
    void Read(void* object, const Json& json, Reader& reader, std::string_view ignored = {}) const;
    Json Write(const void* object) const;

    Found FindMethod(void* object, std::string_view name) const;
    /// Null unless `wanted` is this class or one that the descriptions name as its base.
    void* CastTo(void* object, const std::type_info& wanted) const;

    const std::type_info* type;
    std::string name;
    std::vector<Entry> entries;
    void (*onLoaded)(void*) = nullptr;

private:
    template <class Test>
    Found Find(void* object, const Test& test) const;
};

}  // namespace Engine
