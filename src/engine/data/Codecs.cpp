/*
 * Converts basic values to and from JSON with overloaded `Decode` and `Encode` functions, which
 * the `ReadWriteCodec` members forward to. The reader's rules decide how strict a read is: content
 * must hold the expected kind, while a record may also give a number as a text and an enumerator
 * as a number or in any letter case. Integers and enumerators have their own helpers at the end,
 * called from the templates in the header. Input that fits none of the accepted forms throws.
 */
#include "engine/data/Codecs.h"

#include "engine/core/Text.h"
#include "engine/core/TypeName.h"

namespace Engine {

namespace {

/// A record may hold a number as a text: that is how "NaN" is saved, and how remote values are often typed.
template <class Number>
std::optional<Number> QuotedNumber(const Json& json, const Reader& reader) {
    return !reader.IsContent() && json.IsString() ? ParseNumber<Number>(json.AsString()) : std::nullopt;
}

void Decode(bool& value, const Json& json, Reader&) {
    value = json.AsBool();
}
void Decode(Json& value, const Json& json, Reader&) {
    value = json;
}
void Decode(std::string& value, const Json& json, Reader&) {
    value = json.IsNull() ? "" : json.AsString();
}

template <std::floating_point Real>
void Decode(Real& value, const Json& json, Reader& reader) {
    const std::optional<Real> quoted = QuotedNumber<Real>(json, reader);
    value = quoted ? *quoted : static_cast<Real>(json.AsDouble());
    // A double such as 1e39 becomes infinity as a float, which content must not bring in. A record
    // is exempt, because it may hold such values on purpose.
    if (reader.IsContent() && !std::isfinite(value)) throw EngineError("the number is too large");
}

template <glm::length_t size>
void Decode(glm::vec<size, float>& value, const Json& json, Reader& reader) {
    // One number fills every component, so 2 becomes (2, 2, 2). Anything else must be a list of
    // the exact length; `AsArray` throws for other kinds before the size is compared.
    if (!json.IsNumber() && json.AsArray().size() != size)
        throw EngineError("expected {} numbers, or one for all", size);
    for (glm::length_t i = 0; i < size; ++i) Decode(value[i], json.IsNumber() ? json : json.AsArray()[i], reader);
}

void Decode(Quat& value, const Json& json, Reader& reader) {
    Vec3 degrees(0);
    // One number is a turn about y alone: 90 stands for (0, 90, 0) degrees.
    json.IsNumber() ? Decode(degrees.y, json, reader) : Decode(degrees, json, reader);
    value = FromEuler(degrees);
}

void Decode(Color& value, const Json& json, Reader&) {
    if (json.IsString()) {
        const std::optional<Color> color = Color::FromHex(json.AsString());
        if (!color) throw EngineError("\"{}\" is not #rrggbb or #rrggbbaa", json.AsString());
        value = *color;
        return;
    }
    // Channels are read as plain numbers, so a record cannot give them as texts, unlike the
    // components of a vector. With three channels alpha is 1.
    const Json::Array& channels = json.AsArray();
    if (channels.size() != 3 && channels.size() != 4) throw EngineError("expected three or four numbers");
    value = {channels[0].AsFloat(), channels[1].AsFloat(), channels[2].AsFloat(),
             channels.size() == 4 ? channels[3].AsFloat() : 1};
}

void Decode(Curve& value, const Json& json, Reader&) {
    if (json.IsNumber()) {
        // A lone number makes a curve with a single key at time 0.
        value = {{0, json.AsFloat()}};
        return;
    }
    // The keys are collected apart, so a bad key throws before `value` has changed.
    std::vector<Curve::Key> keys;
    for (const Json& key : json.AsArray()) {
        const Json::Array& numbers = key.AsArray();
        if (numbers.size() != 2 && numbers.size() != 3)
            throw EngineError("a key is [time, value] or [time, value, slope]");
        keys.push_back({numbers[0].AsFloat(), numbers[1].AsFloat()});
        if (numbers.size() == 3) keys.back().slope = numbers[2].AsFloat();
    }
    value = Curve(std::move(keys));
}

// Takes the types that `Json` can be built from directly, such as bool, float, double and
// std::string. The overloads below first turn their value into a list.
Json Encode(const std::convertible_to<Json> auto& value) {
    return value;
}

template <glm::length_t size>
Json Encode(const glm::vec<size, float>& value) {
    Json::Array numbers;
    for (glm::length_t i = 0; i < size; ++i) numbers.emplace_back(value[i]);
    return numbers;
}

Json Encode(Quat value) {
    return Encode(ToEuler(value));
}
Json Encode(Color value) {
    return Encode(value.Rgba());
}

Json Encode(const Curve& value) {
    Json::Array keys;
    for (const auto& [time, height, slope] : value.Keys()) {
        // Gives the two forms that `Decode` accepts: [time, value], or [time, value, slope] for a
        // key that has a slope.
        keys.push_back(slope ? Encode(Vec3(time, height, *slope)) : Encode(Vec2(time, height)));
    }
    return keys;
}

}  // namespace

template <class T>
void ReadWriteCodec<T>::Read(T& value, const Json& json, Reader& reader) {
    Decode(value, json, reader);
}

template <class T>
Json ReadWriteCodec<T>::Write(const T& value) {
    return Encode(value);
}

// The bodies above are visible in this file only, so every type that derives its `Codec` from
// `ReadWriteCodec` needs a line here, or its users fail to link.
template struct ReadWriteCodec<bool>;
template struct ReadWriteCodec<float>;
template struct ReadWriteCodec<double>;
template struct ReadWriteCodec<std::string>;
template struct ReadWriteCodec<Json>;
template struct ReadWriteCodec<Vec2>;
template struct ReadWriteCodec<Vec3>;
template struct ReadWriteCodec<Vec4>;
template struct ReadWriteCodec<Quat>;
template struct ReadWriteCodec<Color>;
template struct ReadWriteCodec<Curve>;

void ThrowCannotBeSaved(const std::type_info& type) {
    throw EngineError("A {} cannot be saved", TypeName(type));
}

int64_t Detail::ReadInteger(const Json& json, const Reader& reader, int64_t lowest, int64_t highest) {
    const std::optional<int64_t> quoted = QuotedNumber<int64_t>(json, reader);
    const int64_t number = quoted ? *quoted : json.AsInteger();
    // The caller passes the limits of its own type, so 256 for a uint8_t throws here instead of
    // wrapping to 0 in the later cast.
    if (number < lowest || number > highest) throw EngineError("{} is outside {} to {}", number, lowest, highest);
    return number;
}

int Detail::ReadEnumerator(const Json& json, const Reader& reader, std::span<const Enumerator> enumerators) {
    // In a record a number, or a text such as "2" that parses as one, is taken as the value
    // without a look at the names. Any other text goes on to the search by name.
    if (!reader.IsContent() && (!json.IsString() || QuotedNumber<int>(json, reader))) {
        return static_cast<int>(ReadInteger(json, reader, INT32_MIN, INT32_MAX));
    }
    const std::string& text = json.AsString();
    std::vector<std::string_view> names;
    for (const auto& [value, name] : enumerators) {
        if (reader.IsContent() ? name == text : EqualsIgnoringCase(name, text)) return value;
        // Collected during the search so that the error can list every accepted name.
        names.push_back(name);
    }
    throw EngineError("\"{}\" is not one of {}", text, fmt::join(names, ", "));
}

}  // namespace Engine
