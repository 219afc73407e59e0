/*
 * Chooses at compile time how a type goes to and from JSON. `FromJson` makes one reader, which
 * passes through all nested reads and carries the rules with it. `ReadValue` and `ToJson` do the
 * choosing, and the codecs for optionals, lists, arrays and maps call them again for what they
 * hold, so such types nest freely. Reading a list or map from content replaces what it held, while
 * a record adds to it.
 */
#pragma once

// How each kind of value is read from and written to JSON. docs/content.md shows the forms.
//
// A class takes part through `Describe`, or through `void ReadJson(const Json&, Reader&)` and, if it is saved,
// `Json WriteJson() const`; these two come first and may call `ReadFields`. Any other type specialises `Codec`.

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/data/TypeInfo.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"

namespace Engine {

template <class T>
class Type;
template <class T>
const TypeInfo& TypeOf();

// Holds for a class that merely inherits `Describe`, too.
template <class T>
concept Described = requires { &T::Describe; };

/// Has `static void Read(T&, const Json&, Reader&)` and, for what can be saved, `static Json Write(const T&)`.
template <class T>
struct Codec;

// Goes straight to the described fields without looking for a `ReadJson`, so a class's own
// `ReadJson` can call this without calling itself again.
template <class T>
void ReadFields(T& object, const Json& json, Reader& reader) {
    TypeOf<T>().Read(&object, json, reader);
}

template <class T>
void ReadValue(T& value, const Json& json, Reader& reader) {
    // The order of these tests matters for a class that has both: its `ReadJson` wins, and its
    // described fields are read only if that method asks for them.
    if constexpr (requires { value.ReadJson(json, reader); }) {
        value.ReadJson(json, reader);
    } else if constexpr (Described<T>) {
        ReadFields(value, json, reader);
    } else {
        Codec<T>::Read(value, json, reader);
    }
}

[[noreturn]] void ThrowCannotBeSaved(const std::type_info& type);

template <class T>
Json ToJson(const T& value) {
    if constexpr (requires { value.WriteJson(); }) {
        return value.WriteJson();
    } else if constexpr (Described<T>) {
        return TypeOf<T>().Write(&value);
    } else if constexpr (requires { Codec<T>::Write(value); }) {
        return Codec<T>::Write(value);
    } else {
        // A type with no way to be written fails when it is saved, not when it is compiled. That
        // lets a type that is only ever read sit in a list or map, whose `Write` calls this
        // function.
        ThrowCannotBeSaved(typeid(T));
    }
}

/// Fills `value` from a whole tree. Throws `ReadError`, which names `source` and the place.
template <class T>
void FromJson(T& value, const Json& json, std::string source, Reader::Rules rules) {
    Reader reader(std::move(source), rules);
    reader.Within("", [&] { ReadValue(value, json, reader); });
}

// Only declares the two functions; their bodies are in Codecs.cpp. A new type in the list below
// also needs a `Decode`, an `Encode` and an explicit instantiation there.
template <class T>
struct ReadWriteCodec {
    static void Read(T& value, const Json& json, Reader& reader);
    static Json Write(const T& value);
};

// clang-format off
template <> struct Codec<bool> : ReadWriteCodec<bool> {};
template <> struct Codec<float> : ReadWriteCodec<float> {};
template <> struct Codec<double> : ReadWriteCodec<double> {};
template <> struct Codec<std::string> : ReadWriteCodec<std::string> {};
template <> struct Codec<Json> : ReadWriteCodec<Json> {};
template <> struct Codec<Vec2> : ReadWriteCodec<Vec2> {};
template <> struct Codec<Vec3> : ReadWriteCodec<Vec3> {};
template <> struct Codec<Vec4> : ReadWriteCodec<Vec4> {};
template <> struct Codec<Quat> : ReadWriteCodec<Quat> {};
template <> struct Codec<Color> : ReadWriteCodec<Color> {};
template <> struct Codec<Curve> : ReadWriteCodec<Curve> {};
// clang-format on

namespace Detail {
int64_t ReadInteger(const Json& json, const Reader& reader, int64_t lowest, int64_t highest);
int ReadEnumerator(const Json& json, const Reader& reader, std::span<const Enumerator> enumerators);
}  // namespace Detail

// Covers every integer type. bool is integral as well, but its full specialisation above takes
// precedence.
template <std::integral T>
struct Codec<T> {
    static void Read(T& value, const Json& json, Reader& reader) {
        // Reading goes through int64_t, so the upper limit is capped there: a uint8_t accepts 0 to
        // 255, a uint64_t 0 to INT64_MAX.
        constexpr uint64_t highest = std::min<uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(Detail::ReadInteger(json, reader, std::numeric_limits<T>::min(), highest));
    }
    static Json Write(T value) { return value; }
};

/// By name in content; a record holds the number.
template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(E& value, const Json& json, Reader& reader) {
        value = static_cast<E>(Detail::ReadEnumerator(json, reader, Enumerators<E>()));
    }
    static Json Write(E value) { return static_cast<int>(value); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, Reader& reader) {
        // Null always means an empty optional, so the inner type never gets to see a null.
        if (json.IsNull()) return value.reset();
        // A value that is already there is read into as it stands; only an empty optional starts
        // from a fresh `T`.
        if (!value) value = T();
        ReadValue(*value, json, reader);
    }
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
};

template <class T, class Allocator>
struct Codec<std::vector<T, Allocator>> {
    static void Read(std::vector<T, Allocator>& list, const Json& json, Reader& reader) {
        // For a list that holds 1, reading [2, 3] gives 2, 3 from content but 1, 2, 3 from a
        // record. Null empties the list under either rule.
        if (reader.IsContent() || json.IsNull()) list.clear();
        if (json.IsNull()) return;
        const Json::Array& items = json.AsArray();
        // `TakeItem` is told how many items are left, this one included: 3, 2, 1 for a list of
        // three. When it returns false, the loop ends and the items read so far stay.
        for (size_t i = 0; i < items.size() && reader.TakeItem(items.size() - i); ++i) {
            T item{};
            reader.Within(i, [&] { ReadValue(item, items[i], reader); });
            list.push_back(std::move(item));
        }
    }
    static Json Write(const std::vector<T, Allocator>& list) {
        Json::Array items;
        for (const T& item : list) items.push_back(ToJson(item));
        return items;
    }
};

template <class T, size_t size>
struct Codec<std::array<T, size>> {
    static void Read(std::array<T, size>& list, const Json& json, Reader& reader) {
        const Json::Array& items = json.AsArray();
        // The length is checked before the first item is read, so a list of the wrong size changes
        // nothing. Null is refused as well, since `AsArray` throws for it.
        if (items.size() != size) throw EngineError("expected a list of {}", size);
        for (size_t i = 0; i < size; ++i) reader.Within(i, [&] { ReadValue(list[i], items[i], reader); });
    }
    static Json Write(const std::array<T, size>& list) {
        Json::Array items;
        for (const T& item : list) items.push_back(ToJson(item));
        return items;
    }
};

/// Any map whose keys are texts, integers or enumerators (by name).
template <class Map>
    requires requires { typename Map::mapped_type; }
struct Codec<Map> {
    using Key = typename Map::key_type;

    static void Read(Map& map, const Json& json, Reader& reader) {
        if (reader.IsContent() || json.IsNull()) map.clear();
        if (json.IsNull()) return;
        const Json::Members& members = json.AsObject();
        size_t left = members.size();
        for (const auto& member : members) {
            // Passes the count before lowering it, so the first call gets the full size, as it
            // does for a list.
            if (!reader.TakeItem(left--)) break;
            reader.Within(member.first, [&] {
                Key key{};
                // Member names are texts, so an integer key is parsed back out of its name: "12"
                // becomes 12. Text and enumerator keys are read from the name itself.
                ReadValue(key, std::is_integral_v<Key> ? Json::Parse(member.first) : Json(member.first), reader);
                typename Map::mapped_type value{};
                ReadValue(value, member.second, reader);
                // Replaces the entry with the same key as a whole, since `value` starts out fresh.
                // For a map of a = 1 and b = 2, a record with b = 3 leaves a = 1 and b = 3, while
                // content leaves b = 3 alone.
                map[key] = std::move(value);
            });
        }
    }

    static Json Write(const Map& map) {
        Json::Members members;
        for (const auto& [key, value] : map) members.Append(KeyText(key), ToJson(value));
        return members;
    }

    // Turns a key into a member name. An enumerator goes by name here, although `Codec<E>` writes
    // its number; one without a name falls through and becomes its number as text, which a record
    // can read back. An integer 12 becomes "12".
    static std::string KeyText(const Key& key) {
        if constexpr (std::is_enum_v<Key>) {
            if (!EnumName(key).empty()) return std::string(EnumName(key));
        }
        const Json json = ToJson(key);
        return json.IsString() ? json.AsString() : json.ToText();
    }
};

}  // namespace Engine
