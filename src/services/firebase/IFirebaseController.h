#pragma once

#include "framework/core/IInitializable.h"

namespace MySystem::PluginSys::FirebaseSys::Interface {

/// Marks what `FirebaseManager` initialises, once its dependencies are available.
class IFirebaseController : public virtual IInitializable {};

}  // namespace MySystem::PluginSys::FirebaseSys::Interface
