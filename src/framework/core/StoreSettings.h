#pragma once

#include <string>

#include "framework/core/Prelude.h"

namespace MySystem {

/// content/settings/store.json
struct StoreSettings {
    static void Describe(Type<StoreSettings>& type) {
        type.Field("appDetailsPrefix", &StoreSettings::appDetailsPrefix);
    }

    /// The address of an application's page in the store, or the empty text while no store is set.
    static std::string PageOf(const std::string& applicationId) {
        const std::string& prefix = Assets::Load<StoreSettings>("settings/store")->appDetailsPrefix;
        return prefix.empty() ? "" : prefix + applicationId;
    }

    /// Ends in "details?id=".
    std::string appDetailsPrefix;
};

}  // namespace MySystem
