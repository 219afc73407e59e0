#pragma once

#include "framework/core/IInitializable.h"

namespace MySystem::GameCoreSys::Interface {

/// Marks a manager under `GameCoreManager`, which initialises it once the record is loaded.
class IGameCoreController : public virtual IInitializable {};

}  // namespace MySystem::GameCoreSys::Interface
