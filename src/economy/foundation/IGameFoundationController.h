#pragma once

#include "framework/core/IInitializable.h"

namespace MySystem::GameCoreSys::GameFoundation::Interface {

/// Marks a part of the economy under `GameFoundationManager`, which initialises it.
class IGameFoundationController : public virtual IInitializable {};

}  // namespace MySystem::GameCoreSys::GameFoundation::Interface
