#pragma once

#include <compare>
#include <cstring>

#include "framework/core/Prelude.h"

namespace MySystem::GameCoreSys::GameFoundation {

/// Eight bytes that can be written and read as any plain number or flag. Those that a value does not fill stay zero.
struct CoalescedValueType {
    static void Describe(Type<CoalescedValueType>& type) { type.Field("longValue", &CoalescedValueType::longValue); }

    CoalescedValueType() = default;
    template <class Plain>
        requires std::is_arithmetic_v<Plain>
    CoalescedValueType(Plain value) {
        static_assert(sizeof value <= sizeof longValue);
        std::memcpy(&longValue, &value, sizeof value);
    }

    template <class Plain>
    Plain As() const {
        // A byte from a save may be neither 0 nor 1, which no bool may hold.
        std::conditional_t<std::same_as<Plain, bool>, uint8_t, Plain> value;
        std::memcpy(&value, &longValue, sizeof value);
        return value;
    }

    auto operator<=>(const CoalescedValueType&) const = default;
    int GetHashCode() const { return static_cast<int>(longValue ^ (longValue >> 32)); }

    int64_t longValue = 0;
};

}  // namespace MySystem::GameCoreSys::GameFoundation
