#pragma once

#include "framework/core/ASingleton.h"
#include "framework/core/IGameManager.h"

namespace MySystem::AuthenticationSys {

/// Holds the place of sign-in in the start-up order. The game signs nobody in, so it never counts as initialised.
class AuthenticationManager : public ASingleton<AuthenticationManager>, public IGameManager {
public:
    void Initialize() override {}
};

}  // namespace MySystem::AuthenticationSys
