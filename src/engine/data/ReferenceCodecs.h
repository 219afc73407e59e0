#pragma once

// The codecs of what points elsewhere: assets, entries that name their own type, scene references and listeners.

#include "engine/assets/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/Codecs.h"

namespace Engine {

namespace Detail {

/// A new object of the registered class that "type" names, read from the other members, as a pointer to `base`.
void* CreateNamedType(const std::type_info& base, const Json& json, Reader& reader);

template <class T>
std::unique_ptr<T> ReadNew(const Json& json, Reader& reader) {
    if constexpr (std::has_virtual_destructor_v<T>) {
        if (reader.IsContent() && json.Find("type")) {
            return std::unique_ptr<T>(static_cast<T*>(CreateNamedType(typeid(T), json, reader)));
        }
    }
    if constexpr (std::is_default_constructible_v<T>) {
        auto object = std::make_unique<T>();
        if constexpr (Described<T> && !requires { object->ReadJson(json, reader); }) {
            TypeOf<T>().Read(object.get(), json, reader, "type");
        } else {
            ReadValue(*object, json, reader);
        }
        return object;
    } else {
        throw EngineError("\"type\" is missing");
    }
}

/// The object or the component that `path` names, for which `cast` does not give null.
Object& ResolveReference(std::string_view path, void* (*cast)(Object&), const std::type_info& wanted, Reader& reader);

/// The listener, as a function of a pointer to the event's first argument.
std::function<void(const void*)> ReadListener(const Json& json, const std::type_info* firstArgument, Reader& reader);

}  // namespace Detail

/// An object written in place, whose "type" may name a registered class that has `T` among its described bases.
template <class T>
struct Codec<std::unique_ptr<T>> {
    static void Read(std::unique_ptr<T>& value, const Json& json, Reader& reader) {
        value = json.IsNull() ? nullptr : Detail::ReadNew<T>(json, reader);
    }
    static Json Write(const std::unique_ptr<T>& value) { return value ? ToJson(*value) : Json(); }
};

/// The same, or in content the key of an asset, which all that name it share.
template <class T>
struct Codec<std::shared_ptr<T>> {
    using Plain = std::remove_const_t<T>;

    static void Read(std::shared_ptr<T>& value, const Json& json, Reader& reader) {
        if (json.IsNull()) {
            value = nullptr;
        } else if (FileAsset<Plain> || (reader.IsContent() && json.IsString())) {
            value = Assets::Load<T>(json.AsString());
        } else if constexpr (!FileAsset<Plain>) {
            if (value && !reader.IsContent()) return ReadValue(const_cast<Plain&>(*value), json, reader);
            value = Detail::ReadNew<Plain>(json, reader);
        }
    }

    static Json Write(const std::shared_ptr<T>& value)
        requires(!FileAsset<Plain>)
    {
        return value ? ToJson(*value) : Json();
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Json& json, Reader& reader) {
        const auto cast = [](Object& object) -> void* { return dynamic_cast<std::remove_const_t<T>*>(&object); };
        value = json.IsNull() ? nullptr
                              : dynamic_cast<T*>(&Detail::ResolveReference(json.AsString(), cast, typeid(T), reader));
    }
};

/// One listener or a list of them.
template <std::derived_from<EventBase> E>
struct Codec<E> {
    template <class... Args>
    static void Read(Event<Args...>& event, const Json& json, Reader& reader) {
        const std::type_info* const argumentTypes[] = {&typeid(Args)..., nullptr};
        for (const Json& listener : json.IsArray() ? json.AsArray() : Json::Array{json}) {
            event.Add([call = Detail::ReadListener(listener, argumentTypes[0], reader)](Args... args) {
                const void* const arguments[] = {&args..., nullptr};
                call(arguments[0]);
            });
        }
    }
};

template <class T>
std::shared_ptr<T> Assets::Load(std::string_view key) {
    using Plain = std::remove_const_t<T>;
    const auto load = [](const std::string& file) -> std::shared_ptr<void> {
        if constexpr (FileAsset<Plain>) {
            return std::const_pointer_cast<Plain>(std::shared_ptr<const Plain>(Plain::LoadAsset(file)));
        } else {
            std::shared_ptr<Plain> asset;
            Reader reader(file, Reader::Rules::Content);
            const std::shared_ptr<const Json> json = Document(file);
            reader.Within("", [&] { asset = Detail::ReadNew<Plain>(*json, reader); });
            return asset;
        }
    };
    return std::static_pointer_cast<T>(
        Cached(FileAsset<Plain> ? std::string(key) : DocumentKey(key), typeid(Plain), load));
}

}  // namespace Engine
