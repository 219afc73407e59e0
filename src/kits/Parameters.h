#pragma once

#include <string>
#include <variant>

#include "engine/core/OrderedMap.h"

namespace Kits {

using TextParameters = Engine::OrderedMap<std::string, std::string>;
using Parameters = Engine::OrderedMap<std::string, std::variant<std::string, double>>;

}  // namespace Kits
