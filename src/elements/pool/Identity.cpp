/*
 * Hashes a text up to its first NUL, with even and odd code units feeding two separate running
 * values that are combined at the end.
 */
#include "elements/pool/Identity.h"

#include "framework/core/ExtString.h"

namespace MySystem {

int NameHash(std::string_view text) {
    const std::u16string units = ExtString::ToUtf16(text.substr(0, text.find('\0')));
    uint32_t hashes[] = {5381, 5381};
    for (size_t i = 0; i < units.size(); ++i) hashes[i % 2] = (hashes[i % 2] * 33) ^ units[i];
    return static_cast<int>(hashes[0] + hashes[1] * 1566083941U);
}

}  // namespace MySystem
