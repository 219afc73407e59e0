#pragma once

#include "framework/core/IInitializable.h"

namespace MySystem {

/// Marks a service under the application root, which `GameManager` initialises.
class IGameManager : public virtual IInitializable {};

}  // namespace MySystem
