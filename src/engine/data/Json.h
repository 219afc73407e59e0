#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace Engine {

/// A JSON tree whose objects keep their order and whose integers are exact. The `As...` calls throw `EngineError` for
/// a value of another kind.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = OrderedMap<std::string, Json>;

    Json();
    Json(std::nullptr_t) : Json() {}
    Json(bool flag);
    template <std::integral Integer>
    Json(Integer number) : Json() {
        SetInteger(static_cast<int64_t>(number), std::is_signed_v<Integer>);
    }
    /// Kept as the shortest decimal that reads back to the same float, so 0.1f is written "0.1".
    Json(float number);
    Json(double number);
    Json(std::string text);
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(const char* text) : Json(std::string(text)) {}
    Json(Array items);
    Json(Members members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json) noexcept;
    ~Json();

    /// Allows comments. Throws `EngineError`, with line and column, for a malformed, too deep or too wide text.
    static Json Parse(std::string_view text);
    /// One line.
    std::string ToText() const;
    /// One member a line, two blanks a level.
    std::string ToIndentedText() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(value); }
    bool IsNumber() const {
        return IsInteger() || std::holds_alternative<uint64_t>(value) || std::holds_alternative<double>(value);
    }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Members>(value); }

    bool AsBool() const;
    /// Accepts 3.0, but not 3.5.
    int64_t AsInteger() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray() { return const_cast<Array&>(std::as_const(*this).AsArray()); }
    const Members& AsObject() const;
    Members& AsObject() { return const_cast<Members&>(std::as_const(*this).AsObject()); }

    /// Null when this is no object or has no such member.
    const Json* Find(std::string_view name) const;
    /// Throws when there is no such member.
    const Json& At(std::string_view name) const;
    /// Adds the member when it is missing; a null becomes an object first.
    Json& operator[](std::string_view name);

    /// Lays `patch` over this: objects merge member by member, a null member removes, and anything else replaces, as
    /// does an object with another "type".
    void Merge(const Json& patch);

    bool operator==(const Json& other) const;

private:
    friend class JsonPrinter;

    void SetInteger(int64_t bits, bool isSigned);
    template <class Kind>
    const Kind& Expect(const char* wanted) const;

    /// The unsigned kind holds only what is too large for the signed one.
    std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string, Array, Members> value;
};

}  // namespace Engine
