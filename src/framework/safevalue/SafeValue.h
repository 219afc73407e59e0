#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "framework/core/Prelude.h"

namespace MySystem {

/// A number as a quotient and a remainder, each offset by a random key.
template <class Plain>
struct ScrambledParts {
    static void Describe(Type<ScrambledParts>& type);

    void DrawKey();
    /// False only for a key from a save, under which some value would not decode back.
    bool HasUsableKey() const;
    void Encode(Plain plain);
    Plain Decode() const;

    Plain value_EncodeInteger{}, value_EncodeFractional{};
    std::conditional_t<std::floating_point<Plain>, float, int> protectionKey{};
};

/// A flag as a multiple of a random key, whose sign is the opposite of the key's for false.
template <>
struct ScrambledParts<bool> {
    static void Describe(Type<ScrambledParts>& type);

    void DrawKey();
    bool HasUsableKey() const;
    void Encode(bool plain);
    bool Decode() const;

    int value_Encode = 0, protectionKey = 0;
};

/// Stands in for a plain value that a player might search for in memory and change. Every assignment from a plain
/// value draws a new key. Content writes just the plain value. Floating-point values lose about 1e-5 to the key.
template <class Plain>
class SafeValue : private ScrambledParts<Plain> {
public:
    /// Reads as zero, and draws its key at its first use.
    SafeValue() = default;
    SafeValue(Plain plain) { SetValue(plain); }
    operator Plain() const { return Value(); }

    Plain Value();
    /// Changes nothing, so any thread may call it.
    Plain Value() const;
    /// Keeps the present key.
    void SetValue(Plain plain);
    /// Scrambles the same value under a new key.
    SafeValue ReEncode() { return *this = SafeValue(Value()); }
    /// Tampering is not detected, only made harder, so there is nothing to check.
    void Verify() const
        requires std::same_as<Plain, bool>
    {}

    bool IsInitialized() const { return isInitialized; }
    void SetIsInitialized(bool initialized) { isInitialized = initialized; }
    std::string ToString() const;

    static void Describe(Type<SafeValue>& type);
    void ReadJson(const Json& json, Reader& reader);

private:
    friend class Type<SafeValue>;

    bool isInitialized = false;
    /// A decoy: the last value written or read. Changing it changes nothing.
    Plain value{};
};

using SafeBool = SafeValue<bool>;
using SafeInt = SafeValue<int>;
using SafeLong = SafeValue<int64_t>;
using SafeFloat = SafeValue<float>;
using SafeDouble = SafeValue<double>;

}  // namespace MySystem
