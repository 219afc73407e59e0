/*
 * Ties each format's placeholder to the listeners and unit id of the MAX interface.
 */
#include "kits/local/LocalAppLovinMax.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"

namespace Kits {

void LocalAppLovinMax::SetListeners(AdFormat format, AdListener listener, RevenueListener paid) {
    // The id is looked up when a notice comes, not when the listener is set, so it is that of the
    // latest load.
    const auto nameUnit = [=, this](AdNotice notice) {
        notice.unitId = UnitId(format);
        listener(notice);
    };
    ads[format].SetListeners(nameUnit, [=, this](double dollars) {
        paid(MaxAdInfo{"Placeholder", UnitId(format), std::string(Engine::EnumName(format)), "", dollars});
    });
}

void LocalAppLovinMax::Load(AdFormat format, const std::string& unitId) {
    const std::lock_guard lock(mutex);
    // Stored before loading, so that a notice about this load finds the new id.
    unitIds[format] = unitId;
    ads[format].Load();
}

std::string LocalAppLovinMax::UnitId(AdFormat format) const {
    const std::lock_guard lock(mutex);
    return unitIds[format];
}

void LocalAppLovinMax::ShowMediationDebugger() {
    Engine::Log::Info("The placeholder network has no mediation debugger");
}

}  // namespace Kits
