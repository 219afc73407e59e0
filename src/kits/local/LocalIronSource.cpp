/*
 * Fits the placeholders to ironSource's listeners, where rewarded videos report availability
 * instead of loading and revenue goes to one listener for all formats.
 */
#include "kits/local/LocalIronSource.h"

#include "engine/core/Enum.h"

namespace Kits {

void LocalIronSource::SetListener(AdFormat format, AdListener listener) {
    const auto announce = [=](AdNotice notice) {
        if (format == AdFormat::Rewarded && notice.event == AdEvent::Loaded) notice = {AdEvent::Available};
        if (format == AdFormat::Rewarded && notice.event == AdEvent::LoadFailed) notice = {AdEvent::Unavailable};
        listener(notice);
    };
    ads[format].SetListeners(announce, [=, this](double dollars) {
        // Looked up at the time of payment, so the impression listener may be set after this call.
        if (impressionListener)
            impressionListener(
                IronSourceImpression{"Placeholder", "Default", std::string(Engine::EnumName(format)), "", dollars});
    });
}

bool LocalIronSource::IsReady(AdFormat format) {
    if (ads[format].IsLoaded()) return true;
    // This call answers false even so; a later one can find the video.
    if (format == AdFormat::Rewarded) ads[format].Load();
    return false;
}

}  // namespace Kits
