#pragma once

#include "framework/core/Prelude.h"
#include "services/firebase/IFirebaseController.h"

namespace MySystem::PluginSys::FirebaseSys {

/// Registers for cloud messages, which are only logged.
class FirebaseMessageController : public Component, public Interface::IFirebaseController {
public:
    void Initialize() override;
    /// Has the service refresh its registration token.
    Task<> TGetToken();
};

}  // namespace MySystem::PluginSys::FirebaseSys
