#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// A class's name without its namespaces and template arguments: "MCharacter". Use `typeid(*this)` for the concrete
/// one.
std::string TypeName(const std::type_info& type);

}  // namespace Engine
