/*
 * Collects the Google Play controllers among its owner's children, initialises them and hands them
 * out by type.
 */
#pragma once

#include "framework/core/ASingleton.h"
#include "framework/core/IPluginController.h"
#include "services/googleplay/IGooglePlayController.h"

namespace MySystem::PluginSys::GooglePlaySys {

class GooglePlayManager : public ASingleton<GooglePlayManager>, public IPluginController {
public:
    void Initialize() override {
        // The list is complete before the first controller is initialised, so one can already find
        // another through `GetController`, though perhaps not yet initialised.
        googlePlayControllers = Owner().GetComponentsInChildren<Interface::IGooglePlayController>();
        InitializeEach(googlePlayControllers);
    }

    /// Empty before `Initialize`.
    template <class T>
    Ref<T> GetController() const {
        for (const auto& controller : googlePlayControllers) {
            // The first match in list order wins.
            if (const Ref<T> match = controller.template As<T>()) return match;
        }
        return nullptr;
    }

private:
    std::vector<Ref<Interface::IGooglePlayController>> googlePlayControllers;
};

}  // namespace MySystem::PluginSys::GooglePlaySys
