#pragma once

#include "framework/core/IInitializable.h"

namespace MySystem::PluginSys {

/// Marks a plug-in under `PluginManager`, which initialises it.
class IPluginController : public virtual IInitializable {};

}  // namespace MySystem::PluginSys
