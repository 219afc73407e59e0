#pragma once

#include "engine/data/ReferenceCodecs.h"
#include "engine/data/TypeInfo.h"

namespace Engine {

namespace Detail {

template <class T, class Value, class Holder>
struct MemberField final : FieldInfo {
    explicit MemberField(Value Holder::*member) : member(member) {}
    void Read(void* object, const Json& json, Reader& reader) const override {
        ReadValue(static_cast<T*>(object)->*member, json, reader);
    }
    Json Write(const void* object) const override { return ToJson(static_cast<const T*>(object)->*member); }

    Value Holder::*member;
};

template <class T, class Getter, class Setter>
struct PropertyField final : FieldInfo {
    PropertyField(Getter get, Setter set) : get(get), set(set) {}

    void Read(void* object, const Json& json, Reader& reader) const override {
        if constexpr (!std::is_null_pointer_v<Setter>) {
            auto value = std::invoke(get, *static_cast<T*>(object));
            ReadValue(value, json, reader);
            std::invoke(set, *static_cast<T*>(object), std::move(value));
        }
    }
    Json Write(const void* object) const override {
        return ToJson(std::invoke(get, *static_cast<T*>(const_cast<void*>(object))));
    }

    Getter get;
    Setter set;
};

template <class T, class Method, class Argument>
struct MemberMethod final : MethodInfo {
    explicit MemberMethod(Method method) : method(method) {}

    const std::type_info* Parameter() const override { return std::is_void_v<Argument> ? nullptr : &typeid(Argument); }

    std::shared_ptr<const void> ReadArgument(const Json& json, Reader& reader) const override {
        if constexpr (std::is_void_v<Argument>) {
            throw EngineError("the method takes no argument");
        } else {
            auto argument = std::make_shared<Argument>();
            ReadValue(*argument, json, reader);
            return argument;
        }
    }

    void Call(void* object, const void* argument) const override {
        if constexpr (std::is_void_v<Argument>) {
            (static_cast<T*>(object)->*method)();
        } else {
            (static_cast<T*>(object)->*method)(*static_cast<const Argument*>(argument));
        }
    }

    Method method;
};

template <class T>
T* DescribedBy(void (*)(Type<T>&));

}  // namespace Detail

/// The argument of a class's `static void Describe(Type<T>&)`, which lists once what content may set and wire, or what
/// a record saves and in which order. Names must be literals. A class without a `Describe` has that of its base.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    /// The base's members come at this place, so a saved record names its base last.
    template <class Inherited>
    Type& Base() {
        const auto toBase = [](void* object) -> void* { return static_cast<Inherited*>(static_cast<T*>(object)); };
        info.entries.push_back({.base = &TypeOf<Inherited>(), .toBase = toBase});
        return *this;
    }

    template <class Value, class Holder>
    Type& Field(std::string_view name, Value Holder::*member) {
        return Add(name, new Detail::MemberField<T, Value, Holder>(member));
    }

    /// A value behind a getter and a setter: methods, or functions that take the object first. Without a setter it is
    /// written but not read back.
    template <class Getter, class Setter = std::nullptr_t>
    Type& Property(std::string_view name, Getter get, Setter set = nullptr) {
        return Add(name, new Detail::PropertyField<T, Getter, Setter>(get, set));
    }

    /// A method that content may wire to an event.
    template <class Result, class Holder>
    Type& Method(std::string_view name, Result (Holder::*method)()) {
        return Add(name, new Detail::MemberMethod<T, decltype(method), void>(method));
    }

    /// Its argument is the event's first, unless the listener gives one.
    template <class Result, class Holder, class Argument>
    Type& Method(std::string_view name, Result (Holder::*method)(Argument)) {
        return Add(name, new Detail::MemberMethod<T, decltype(method), std::remove_cvref_t<Argument>>(method));
    }

private:
    Type& Add(std::string_view name, const FieldInfo* field) {
        info.entries.push_back({.name = name, .field = std::shared_ptr<const FieldInfo>(field)});
        return *this;
    }
    Type& Add(std::string_view name, const MethodInfo* method) {
        info.entries.push_back({.name = name, .method = std::shared_ptr<const MethodInfo>(method)});
        return *this;
    }

    TypeInfo& info;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo described = [] {
        TypeInfo info(typeid(T));
        Type<T> type(info);
        if constexpr (requires { T::Describe(type); }) {
            T::Describe(type);
        } else if constexpr (Described<T>) {
            type.template Base<std::remove_pointer_t<decltype(Detail::DescribedBy(&T::Describe))>>();
        }
        if constexpr (requires(T& object) { object.OnLoaded(); }) {
            info.onLoaded = [](void* object) { static_cast<T*>(object)->OnLoaded(); };
        }
        return info;
    }();
    return described;
}

}  // namespace Engine
