/*
 * Implements a value that holds a number, a flag, a text or a reference to an asset, with
 * propertyType deciding which stored member counts. Long, Double and Bool live in the eight bytes
 * of coalescedValueType; String, Resources and AssetAddress use stringValue. The As methods
 * convert or throw, and comparison and arithmetic read their values through them. The load methods
 * turn an address into asset keys, unless a hook in LoadHooks takes the request instead.
 */
#include "economy/foundation/Property.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "elements/pool/Identity.h"
#include "framework/core/ExtString.h"

namespace MySystem::GameCoreSys::GameFoundation {

namespace {

using enum PropertyType;

constexpr double tiniest = std::numeric_limits<double>::denorm_min();

// Gives -1, 0 or 1 by comparing, not subtracting, so it also suits strings and cannot overflow.
int Sign(const auto& a, const auto& b) {
    return (a > b) - (a < b);
}

/// Sorted.
std::vector<std::string> KeysAt(const std::string& address) {
    // An exact address gives just itself; anything else is looked up as a list. The merging in
    // KeysOfListLoad depends on the sorted order.
    return Assets::Find(address) ? std::vector{address} : Assets::List(address);
}

}  // namespace

void Property::Describe(Type<Property>& type) {
    type.Field("PropertyType", &Property::propertyType)
        .Field("CoalescedValueType", &Property::coalescedValueType)
        .Field("StringValue", &Property::stringValue);
}

void Property::ReadJson(const Json& json, Reader& reader) {
    if (!reader.IsContent()) {
        ReadFields(*this, json, reader);
    } else if (const Json* path = json.Find("resource")) {
        *this = CreateResourceProperty(path->AsString());
    } else if (json.IsObject()) {
        *this = CreateAssetAddressProperty(json.At("address").AsString());
        // Must follow the assignment, which replaces the whole object. KeyOfSingleLoad needs this
        // reference besides the address.
        assetReference = AsString();
    } else if (json.IsNumber()) {
        *this = json.IsInteger() ? Property(json.AsInteger()) : Property(json.AsDouble());
    } else {
        *this = json.IsBool() ? Property(json.AsBool()) : Property(json.AsString());
    }
}

void Property::ThrowInvalidCast(std::string_view target) const {
    throw InvalidCastError(fmt::format("Cannot cast this {0} instance into {2}, because it contains a {1} value.",
                                       "Property", ExtString::ToText(propertyType), target));
}

void Property::ThrowNotSupported() const {
    throw NotSupportedError(fmt::format("The property type \"{0}\" isn't supported.", ExtString::ToText(propertyType)));
}

bool Property::AsBool() const {
    switch (propertyType) {
        case Long: return AsLong() != 0;
        // Zero and NaN give false, since a comparison with NaN fails; 0.001 gives true.
        case Double: return std::abs(AsDouble()) > tiniest;
        case Bool: return coalescedValueType.As<bool>();
        default: ThrowInvalidCast("a bool");
    }
}

int Property::AsInt() const {
    // Going through AsLong, a Double of 2.6 becomes 3, while 3000000000 fits in 64 bits but throws
    // here.
    if (!std::in_range<int>(AsLong())) throw std::overflow_error("The value does not fit in 32 bits.");
    return static_cast<int>(AsLong());
}

int64_t Property::AsLong() const {
    if (!IsNumber()) ThrowInvalidCast("an integer");
    if (propertyType == Long) return coalescedValueType.longValue;
    // In the default rounding mode ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(AsDouble());
    // The upper bound is strict because 2^63 is exact as a double and INT64_MAX is not. NaN fails
    // both tests, so it throws instead of reaching a cast with an undefined result.
    const bool fits = rounded >= -0x1p63 && rounded < 0x1p63;
    if (!fits) throw std::overflow_error("The value does not fit in 64 bits.");
    return static_cast<int64_t>(rounded);
}

double Property::AsDouble() const {
    if (!IsNumber()) ThrowInvalidCast("a float");
    return propertyType == Double ? coalescedValueType.As<double>() : static_cast<double>(coalescedValueType.longValue);
}

std::string Property::AsString() const {
    switch (propertyType) {
        case Long: return fmt::to_string(AsLong());
        case Double: return fmt::to_string(AsDouble());
        case Bool: return std::string(ExtString::ToText(AsBool()));
        case String:
        case Resources:
        case AssetAddress: return stringValue.value_or("");
    }
    ThrowNotSupported();
}

std::string Property::AsAddressString() const {
    if (propertyType != AssetAddress) ThrowInvalidCast("an asset address");
    return AsString();
}

std::string Property::AsResourcePath() const {
    if (propertyType != Resources) ThrowInvalidCast("an asset");
    return AsString();
}

bool Property::operator==(const Property& other) const {
    if (propertyType == Double && other.propertyType == Double)
        return std::abs(AsDouble() - other.AsDouble()) <= tiniest;
    return CompareTo(other) == 0;
}

int Property::CompareTo(const Property& other) const {
    // Different types are ordered by type alone, so a Long 1 and a Double 1.0 are not equal.
    if (propertyType != other.propertyType) return Sign(propertyType, other.propertyType);
    switch (propertyType) {
        case Long: return Sign(AsLong(), other.AsLong());
        case Bool: return Sign(AsBool(), other.AsBool());
        case Double: {
            // Puts NaN before every number and level with another NaN. Sign alone would give 0 for
            // NaN against anything, which is no usable sort order.
            const int nanFirst = Sign(!std::isnan(AsDouble()), !std::isnan(other.AsDouble()));
            return nanFirst != 0 ? nanFirst : Sign(AsDouble(), other.AsDouble());
        }
        default: return Sign(AsString(), other.AsString());
    }
}

int Property::GetHashCode() const {
    const uint32_t hash = (static_cast<uint32_t>(propertyType) * 397) ^ coalescedValueType.GetHashCode();
    return static_cast<int>((hash * 397) ^ (stringValue ? NameHash(*stringValue) : 0));
}

void Property::RequireNumbers(const Property& right) const {
    if (!IsNumber()) ThrowNotSupported();
    if (!right.IsNumber()) right.ThrowNotSupported();
}

Property Property::operator+(const Property& right) const {
    // Text on the left joins with the text of any right side: "Level " plus 5 gives "Level 5".
    // With the number on the left, RequireNumbers throws.
    if (propertyType == String) return AsString() + right.AsString();
    RequireNumbers(right);
    if (propertyType == Double) return AsDouble() + right.AsDouble();
    // The left type decides the result: Long 5 plus Double 2.6 rounds to 8, the reverse gives 7.6.
    // Unsigned arithmetic makes an overflow wrap round, where signed addition would be undefined.
    return static_cast<int64_t>(static_cast<uint64_t>(AsLong()) + right.AsLong());
}

Property Property::operator-(const Property& right) const {
    RequireNumbers(right);
    if (propertyType == Double) return AsDouble() - right.AsDouble();
    return static_cast<int64_t>(static_cast<uint64_t>(AsLong()) - right.AsLong());
}

std::partial_ordering Property::operator<=>(const Property& right) const {
    RequireNumbers(right);
    // Two Longs are compared exactly, because a double cannot tell all integers beyond 2^53 apart.
    // A mixed pair is compared as doubles.
    if (propertyType == Long && right.propertyType == Long) return AsLong() <=> right.AsLong();
    return AsDouble() <=> right.AsDouble();
}

void Property::ReleaseAsset() const {
    // The reference is kept afterwards, so a second call releases the same asset once more.
    if (!assetReference.empty()) Assets::Release(assetReference);
}

std::optional<std::string> Property::KeyOfSingleLoad() const {
    const std::string address = AsAddressString();
    if (const auto& hook = AppLocal<LoadHooks>().loadAssetAsyncUT) {
        hook(address);
        // An empty result tells the caller that the hook has taken over the load.
        return std::nullopt;
    }
    if (assetReference.empty()) throw EngineError("The property for \"{}\" has no asset reference", address);
    return assetReference;
}

std::vector<std::string> Property::KeysOfListLoad(bool hasCallback) const {
    const auto& hook = AppLocal<LoadHooks>().loadAssetsListAsyncUT;
    if (!hook) return KeysAt(AsAddressString());
    hook(AsAddressString(), hasCallback);
    // No keys are returned when the hook has run, which looks the same as an address with no
    // assets.
    return {};
}

std::vector<std::string> Property::KeysOfListLoad(const std::string& label, MergeMode mode, bool hasCallback) const {
    if (const auto& hook = AppLocal<LoadHooks>().loadAssetsListAsyncMergeUT) {
        hook({AsAddressString(), label}, hasCallback, mode);
        return {};
    }
    // With keys a, b under the address and b, c under the label, UseFirst gives a, b, Union gives
    // a, b, c, and Intersection gives b. Both set algorithms need sorted input.
    const std::vector<std::string> first = KeysAt(AsAddressString()), second = KeysAt(label);
    std::vector<std::string> keys;
    switch (mode) {
        case MergeMode::UseFirst: keys = first; break;
        case MergeMode::Union: std::ranges::set_union(first, second, std::back_inserter(keys)); break;
        case MergeMode::Intersection: std::ranges::set_intersection(first, second, std::back_inserter(keys)); break;
    }
    return keys;
}

}  // namespace MySystem::GameCoreSys::GameFoundation
