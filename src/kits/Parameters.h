/*
 * Defines ordered parameter maps and converts text-only ones to the mixed kind.
 */
#pragma once

#include <string>
#include <variant>

#include "engine/core/OrderedMap.h"

namespace Kits {

using TextParameters = Engine::OrderedMap<std::string, std::string>;
using Parameters = Engine::OrderedMap<std::string, std::variant<std::string, double>>;

inline Parameters ToParameters(const TextParameters& texts) {
    Parameters parameters;
    // Text stays a string in the variant: "5" does not become a number.
    for (const auto& [name, text] : texts) parameters[name] = text;
    return parameters;
}

}  // namespace Kits
