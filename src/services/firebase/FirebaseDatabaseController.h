/*
 * Declares a singleton controller whose one task is to open the database at an address fixed at
 * compile time.
 */
#pragma once

#include "framework/core/ASingleton.h"
#include "services/firebase/IFirebaseController.h"

namespace MySystem::PluginSys::FirebaseSys {

class FirebaseDatabaseController : public ASingleton<FirebaseDatabaseController>,
                                   public Interface::IFirebaseController {
public:
    /// Empty for the project's own database.
    static constexpr const char* url = "";

    void Initialize() override;
};

}  // namespace MySystem::PluginSys::FirebaseSys
