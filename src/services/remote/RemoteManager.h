#pragma once

#include "framework/core/ASingleton.h"
#include "framework/core/IGameManager.h"
#include "services/remote/RemoteRules.h"

namespace MySystem::RemoteSys {

/// Holds the two remote rule sets: the scene's at first, then those of the last fetch, in this run or an earlier one.
class RemoteManager : public ASingleton<RemoteManager>, public IGameManager {
public:
    static void Describe(Type<RemoteManager>& type);

    void Initialize() override;
    bool GetAdInterConditional(std::string_view key, AdInterConditional& adInterConditional) const;

    AdInterConditionalData adInterConditionalData;
    Ui_PopupRate_ConditionalData ui_PopupRate_ConditionalData;
};

}  // namespace MySystem::RemoteSys
