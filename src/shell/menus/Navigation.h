#pragma once

#include <functional>

#include "services/remote/AdInterConditionalKey.h"
#include "shell/flow/MainFlowManager.h"
#include "shell/ui/UiManager.h"

namespace GameFlows::MainFlow::Ui {

namespace AdKey = RemoteSys::AdInterConditionalKey;
using UiSys::UiManager;

/// Runs `navigation` once: now, or when the interstitial that this placement allows has closed or failed. It is dropped
/// when another panel has come up behind the ad, as the end of a level can bring one.
void ThroughAdGate(const char* placement, std::function<void()> navigation);

/// Switches to a panel through the gate, and takes that step of the level's life cycle between the two panels.
template <class Panel>
void SwitchThroughAdGate(const char* placement, void (MainFlowManager::*step)() = nullptr) {
    ThroughAdGate(placement, [step] {
        UiManager::Instance()->SwitchPanel<Panel>([step] {
            if (step) ((*MainFlowManager::Instance()).*step)();
        });
    });
}

/// Leaves the level for the home menu, where the next one is created.
void GoHomeThroughAdGate(const char* placement);

}  // namespace GameFlows::MainFlow::Ui
