/*
 * Holds one JSON value in a variant and converts it on request. Whole numbers are kept as int64_t,
 * those above INT64_MAX as uint64_t, and doubles stay doubles. The typed getters end in `Expect`,
 * which throws an error that names both the wanted and the found kind. `Merge` works on whole
 * trees and relies on `operator[]` to create missing members.
 */
#include "engine/data/Json.h"

#include <cmath>

#include "engine/core/EngineError.h"
#include "engine/core/Text.h"

namespace Engine {

Json::Json() = default;
Json::Json(bool flag) : value(flag) {}
// Plain widening would turn 0.1f into 0.10000000149011612. The detour through text gives the
// double nearest to 0.1 instead.
Json::Json(float number) : value(ParseNumber<double>(fmt::to_string(number)).value_or(number)) {}
Json::Json(double number) : value(number) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Members members) : value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// `other` is a full value of its own before anything changes here, so a tree can be assigned one
// of its own members.
Json& Json::operator=(Json other) noexcept {
    value.swap(other.value);
    return *this;
}

void Json::SetInteger(int64_t bits, bool isSigned) {
    // A negative value from an unsigned type means that its top bit was set: UINT64_MAX arrives as
    // -1 and is turned back below. Smaller unsigned numbers are stored as signed, so 5u and 5
    // compare equal.
    if (isSigned || bits >= 0) {
        value = bits;
    } else {
        value = static_cast<uint64_t>(bits);
    }
}

template <class Kind>
const Kind& Json::Expect(const char* wanted) const {
    if (const Kind* held = std::get_if<Kind>(&value)) return *held;
    // Indexed by the variant's position, so the order must match that of its alternatives.
    constexpr const char* kinds[] = {"null",       "a boolean", "a number", "a huge number",
                                     "a fraction", "a text",    "a list",   "an object"};
    throw EngineError("expected {} but found {}", wanted, kinds[value.index()]);
}

bool Json::AsBool() const {
    return Expect<bool>("true or false");
}
const std::string& Json::AsString() const {
    return Expect<std::string>("a text");
}
const Json::Array& Json::AsArray() const {
    return Expect<Array>("a list");
}
const Json::Members& Json::AsObject() const {
    return Expect<Members>("an object");
}

int64_t Json::AsInteger() const {
    const double* real = std::get_if<double>(&value);
    // The bound keeps the cast within int64_t and shuts out infinity; NaN already fails the
    // comparison with its own truncation. A double that is refused here is reported by `Expect` as
    // a fraction.
    if (real && std::trunc(*real) == *real && std::abs(*real) < 0x1p63) return static_cast<int64_t>(*real);
    return Expect<int64_t>("a whole number");
}

double Json::AsDouble() const {
    if (const auto* integer = std::get_if<int64_t>(&value)) return static_cast<double>(*integer);
    if (const auto* huge = std::get_if<uint64_t>(&value)) return static_cast<double>(*huge);
    return Expect<double>("a number");
}

const Json* Json::Find(std::string_view name) const {
    return IsObject() ? AsObject().Find(name) : nullptr;
}

const Json& Json::At(std::string_view name) const {
    if (const Json* member = AsObject().Find(name)) return *member;
    throw EngineError("\"{}\" is missing", name);
}

Json& Json::operator[](std::string_view name) {
    if (IsNull()) value = Members();
    return AsObject()[std::string(name)];
}

void Json::Merge(const Json& patch) {
    const Json *type = Find("type"), *patchType = patch.Find("type");
    // Different types prevent merging only when both sides name one; a patch without "type" merges
    // into any object.
    if (!IsObject() || !patch.IsObject() || (type && patchType && *type != *patchType)) {
        *this = patch;
        return;
    }
    // A member missing here starts as null, so the nested merge takes the patch's member whole.
    // {"a": 1, "b": 2} patched with {"b": null, "c": 3} becomes {"a": 1, "c": 3}.
    for (const auto& [name, member] : patch.AsObject()) {
        if (member.IsNull()) {
            AsObject().Remove(name);
        } else {
            (*this)[name].Merge(member);
        }
    }
}

bool Json::operator==(const Json& other) const {
    // The kinds must match too, so the integer 3 and the double 3.0 are not equal.
    return value == other.value;
}

}  // namespace Engine
