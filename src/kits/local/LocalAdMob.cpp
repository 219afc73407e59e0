/*
 * Adapts placeholder ads to the AdMob interface. Each created ad wraps one PlaceholderAd and
 * forwards to it, turning revenue into micros and serving fixed native texts, while LocalAdMob
 * keeps a weak record by format and unit id. The inspector and test suite callbacks go through the
 * network's courier.
 */
#include "kits/local/LocalAdMob.h"

namespace Kits {

namespace {

class LocalAd : public IAdMobAd {
public:
    explicit LocalAd(std::shared_ptr<PlaceholderAd> ad) : ad(std::move(ad)) {}

    void SetListeners(AdListener listener, PaidListener paid) override {
        ad->SetListeners(std::move(listener), [paid](double dollars) {
            // AdMob values are in millionths of the currency unit: 0.0125 dollars become 12500.
            paid(AdMobValue{std::llround(dollars * 1e6), "USD"});
        });
    }
    void Load() override { ad->Load(); }
    bool IsLoaded() const override { return ad->IsLoaded(); }
    void Show() override { ad->Show(); }
    void Hide() override { ad->Hide(); }

    std::string Content(NativeAsset asset) const override {
        switch (asset) {
            case NativeAsset::Headline: return "Placeholder ad";
            case NativeAsset::Body: return "A real ad would be here.";
            case NativeAsset::CallToAction: return "Continue";
            case NativeAsset::Advertiser: return "AdMob";
            default: return "ads/placeholder.png";
        }
    }

    bool Register(NativeAsset, Engine::Ref<Engine::SceneObject> view) override {
        if (!view || !ad->IsLoaded()) return false;
        // Only the first registration counts as an impression; registering the ad's other views
        // just returns true.
        if (!std::exchange(hasBeenSeen, true)) {
            ad->Announce(AdEvent::Impression);
            ad->CountImpression();
        }
        return true;
    }

private:
    std::shared_ptr<PlaceholderAd> ad;
    bool hasBeenSeen = false;
};

}  // namespace

std::shared_ptr<IAdMobAd> LocalAdMob::CreateAd(const Request& request) {
    auto ad = std::make_shared<PlaceholderAd>(network, request.format);
    // Held weakly, so this entry does not keep the placeholder alive; a second ad with the same
    // format and unit id takes it over.
    units[{request.format, request.unitId}] = ad;
    return std::make_shared<LocalAd>(ad);
}

void LocalAdMob::OpenAdInspector(std::function<void(const std::optional<std::string>&)> closed) {
    network.courier.Post(0, [closed] { closed("The placeholder network has no ad inspector"); });
}

void LocalAdMob::ShowMediationTestSuite() {
    if (testSuiteDismissed) network.courier.Post(0, testSuiteDismissed);
}

}  // namespace Kits
