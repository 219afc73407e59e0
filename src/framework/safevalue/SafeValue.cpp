/*
 * Keeps a value in memory as parts offset by a random key and rebuilds it on each read. `SetValue`
 * makes sure of a usable key, then encodes; `Value` decodes with the same key. Numbers are split
 * by a fixed divisor, while a flag is stored in the sign of a multiple of its key. Saves carry the
 * parts and the key, so a loaded key is checked before it is used.
 */
#include "framework/safevalue/SafeValue.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"
#include "framework/core/ExtString.h"

namespace MySystem {

namespace {

// The divisor that splits a number; `Encode` and `Decode` must agree on it.
constexpr int protectionLevel = 37;
constexpr int protectionKeyRange = 1'000'000, narrowKeyRange = 10'000;
/// Keeps a floating-point key small, since adding it rounds the remainder.
constexpr int protectionKeyRatio = 50'000;

/// Follows the game's seed without drawing from it, so that scrambling a value never changes a fight.
struct Keys {
    RandomGenerator generator{RandomGenerator(Random::Generator()).Next()};
};

int DrawWithin(int range) {
    return AppLocal<Keys>().generator.Range(-range, range);
}

}  // namespace

template <class Plain>
void ScrambledParts<Plain>::Describe(Type<ScrambledParts>& type) {
    type.Field("value_EncodeInteger", &ScrambledParts::value_EncodeInteger)
        .Field("value_EncodeFractional", &ScrambledParts::value_EncodeFractional)
        .Field("protectionKey", &ScrambledParts::protectionKey);
}

template <class Plain>
void ScrambledParts<Plain>::DrawKey() {
    // The integer division comes before the conversion to float, so floating-point keys are whole
    // numbers from -20 to 20: a draw of 730,000 gives 14.
    const int key =
        std::integral<Plain> ? DrawWithin(narrowKeyRange) : DrawWithin(protectionKeyRange) / protectionKeyRatio;
    protectionKey = static_cast<decltype(protectionKey)>(key);
}

template <class Plain>
bool ScrambledParts<Plain>::HasUsableKey() const {
    constexpr int largest = protectionKeyRange / protectionKeyRatio;
    // Integer keys all pass, since their arithmetic wraps around and undoes itself. A NaN key
    // fails the first comparison.
    return std::integral<Plain> || (std::fabs(protectionKey) <= largest && std::trunc(protectionKey) == protectionKey);
}

template <class Plain>
void ScrambledParts<Plain>::Encode(Plain plain) {
    if constexpr (std::integral<Plain>) {
        // Unsigned arithmetic lets the sums wrap instead of overflowing. With key 5, 100 splits
        // into 2 and 26 and is stored as 7 and 31; `Decode` computes 2 * 37 + 26.
        const auto key = static_cast<std::make_unsigned_t<Plain>>(protectionKey);
        value_EncodeInteger = key + plain / protectionLevel;
        value_EncodeFractional = key + plain % protectionLevel;
    } else {
        const Plain remainder = std::fmod(plain, Plain{protectionLevel});
        // Dividing the value itself could round up to a whole number that the remainder does not belong to.
        Plain quotient = std::round((plain - remainder) / protectionLevel);
        // A finite float beyond about 7.9e10, which is 37 * 2^31, therefore decodes to roughly
        // that limit. Doubles are not clamped.
        if (std::same_as<Plain, float>) quotient = std::clamp<Plain>(quotient, -0x1p31, 0x1p31);
        value_EncodeInteger = protectionKey + quotient;
        value_EncodeFractional = protectionKey + remainder;
    }
}

template <class Plain>
Plain ScrambledParts<Plain>::Decode() const {
    if constexpr (std::integral<Plain>) {
        const auto key = static_cast<std::make_unsigned_t<Plain>>(protectionKey);
        return (value_EncodeInteger - key) * protectionLevel + (value_EncodeFractional - key);
    } else {
        return (value_EncodeInteger - protectionKey) * protectionLevel + (value_EncodeFractional - protectionKey);
    }
}

void ScrambledParts<bool>::Describe(Type<ScrambledParts>& type) {
    type.Field("value_Encode", &ScrambledParts::value_Encode).Field("protectionKey", &ScrambledParts::protectionKey);
}

void ScrambledParts<bool>::DrawKey() {
    // A drawn key times 37 stays within 37,000,000, so only a draw of 0 repeats the loop.
    do {
        protectionKey = DrawWithin(protectionKeyRange);
    } while (!HasUsableKey());
}

// Widening to 64 bits first keeps both `abs` and the product from overflowing on an extreme loaded
// key.
bool ScrambledParts<bool>::HasUsableKey() const {
    // Zero has no sign to tell false from true.
    return protectionKey != 0 && std::abs(int64_t{protectionKey}) * protectionLevel <= INT32_MAX;
}

void ScrambledParts<bool>::Encode(bool plain) {
    // Key 5 stores 185 for true and -185 for false. Dividing by 37 gives 5 or -5, and only 5
    // equals the key.
    value_Encode = protectionKey * (plain ? protectionLevel : -protectionLevel);
}

bool ScrambledParts<bool>::Decode() const {
    return protectionKey == value_Encode / protectionLevel;
}

template <class Plain>
Plain SafeValue<Plain>::Value() {
    if (!isInitialized) SetValue(Plain{});
    // `std::as_const` selects the const overload; without it this would call itself forever.
    return value = std::as_const(*this).Value();
}

template <class Plain>
Plain SafeValue<Plain>::Value() const {
    if (!isInitialized) return Plain{};
    // Parts under an unusable key cannot be relied on to decode, so the plain copy answers until
    // `SetValue` draws a new key.
    return this->HasUsableKey() ? this->Decode() : value;
}

template <class Plain>
void SafeValue<Plain>::SetValue(Plain plain) {
    if (!isInitialized || !this->HasUsableKey()) this->DrawKey();
    isInitialized = true;
    value = plain;
    // Must follow `DrawKey`, because the parts are offset by the key in place at this moment.
    this->Encode(plain);
}

template <class Plain>
std::string SafeValue<Plain>::ToString() const {
    if constexpr (std::same_as<Plain, bool>) {
        return std::string(ExtString::ToText(Value()));
    } else {
        return fmt::to_string(Value());
    }
}

template <class Plain>
void SafeValue<Plain>::Describe(Type<SafeValue>& type) {
    // "Value" comes last, so it is what a loaded value decodes to, whatever the saved parts held.
    type.Field("isInitialized", &SafeValue::isInitialized)
        .Field("value", &SafeValue::value)
        .template Base<ScrambledParts<Plain>>()
        .Field("IsInitialized", &SafeValue::isInitialized)
        .Property(
            "Value", [](const SafeValue& safe) { return safe.Value(); }, &SafeValue::SetValue);
}

template <class Plain>
void SafeValue<Plain>::ReadJson(const Json& json, Reader& reader) {
    // Outside content, the fields are read by the names in `Describe`.
    if (!reader.IsContent()) return ReadFields(*this, json, reader);
    Plain plain{};
    ReadValue(plain, json, reader);
    SetValue(plain);
}

// The member templates are defined in this source file, so a further plain type needs its own line
// here to link.
template class SafeValue<bool>;
template class SafeValue<int>;
template class SafeValue<int64_t>;
template class SafeValue<float>;
template class SafeValue<double>;

}  // namespace MySystem
