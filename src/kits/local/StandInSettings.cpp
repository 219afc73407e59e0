/*
 * Binds the settings of the simulated services to named fields and gives access to the one set in
 * use. Describe lists the fields of each struct, and Current loads the asset and hands out a
 * mutable reference.
 */
#include "kits/local/StandInSettings.h"

#include "engine/core/AppLocal.h"
#include "engine/data/Type.h"

namespace Kits {

using namespace Engine;

// A setting added to the struct needs an entry here too, or it has no name in the type's
// description.
void PlaceholderSettings::Describe(Type<PlaceholderSettings>& type) {
    type.Field("hasFill", &PlaceholderSettings::hasFill)
        .Field("failsToShow", &PlaceholderSettings::failsToShow)
        .Field("startDelay", &PlaceholderSettings::startDelay)
        .Field("loadDelay", &PlaceholderSettings::loadDelay)
        .Field("closeDelay", &PlaceholderSettings::closeDelay)
        .Field("rewardDelay", &PlaceholderSettings::rewardDelay)
        .Field("rewardReport", &PlaceholderSettings::rewardReport)
        .Field("revenue", &PlaceholderSettings::revenue);
}

void StandInSettings::Describe(Type<StandInSettings>& type) {
    type.Field("adMob", &StandInSettings::adMob)
        .Field("appLovinMax", &StandInSettings::appLovinMax)
        .Field("ironSource", &StandInSettings::ironSource)
        .Field("remoteValues", &StandInSettings::remoteValues)
        .Field("journalBytes", &StandInSettings::journalBytes);
}

StandInSettings& StandInSettings::Current() {
    // Holds a copy of the loaded asset, so changes made through Current leave the asset itself
    // alone. The load happens when this struct is constructed, and code that keeps the reference
    // sees later changes.
    struct Loaded {
        StandInSettings settings = *Assets::Load<StandInSettings>("settings/standins");
    };
    return AppLocal<Loaded>().settings;
}

}  // namespace Kits
