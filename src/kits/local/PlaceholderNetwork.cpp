/*
 * Keeps one banner strip in step with the banner last shown, by checking that ad in the Effects
 * phase rather than being told of changes.
 */
#include "kits/local/PlaceholderNetwork.h"

#include "engine/core/Phase.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UiText.h"
#include "kits/local/PlaceholderAd.h"

namespace Kits {

using namespace Engine;

PlaceholderNetwork::PlaceholderNetwork(std::string name, const PlaceholderSettings& settings)
    : name(std::move(name)), settings(settings) {
    OnPhase(Phase::Effects, [this] { UpdateBannerStrip(); });
}

void PlaceholderNetwork::UpdateBannerStrip() {
    // A destroyed ad locks to null, which hides the strip just as Hide or Unload would.
    const std::shared_ptr<PlaceholderAd> ad = banner.lock();
    const bool isWanted = ad && ad->IsOnScreen();
    // The strip is built when first wanted and afterwards only switched on and off.
    if (isWanted && !bannerStrip) {
        bannerStrip = Instantiate("ads/placeholder_banner");
        bannerStrip->KeepAcrossScenes();
        UiText& label = bannerStrip->Find("Strip/Network")->Require<UiText>();
        label.SetText(label.Text(), {name});
    }
    if (bannerStrip) bannerStrip->SetActive(isWanted);
}

}  // namespace Kits
