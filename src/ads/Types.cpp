/*
 * Enters the ad manager, its catalog, the network controllers and the offline ads in the type
 * registry that the caller passes in.
 */
#include "ads/Types.h"

#include "ads/core/IAAManager.h"
#include "ads/core/IAAProductCatalogAsset.h"
#include "ads/core/NativeTest.h"
#include "ads/house/AdOfflineController.h"
#include "ads/house/AdOfflineManager.h"
#include "ads/house/AdOfflineViews.h"
#include "ads/networks/AdMobController.h"
#include "ads/networks/AppLovinMaxController.h"
#include "ads/networks/IronSourceController.h"
#include "engine/data/TypeRegistry.h"

namespace MySystem {

// Each type is registered by a line of its own, so a new ad component needs one here besides its
// include.
void RegisterAdTypes(Engine::TypeRegistry& types) {
    using namespace PluginSys::IAASys;
    types.Add<IAAManager>();
    types.Add<IAAProductCatalogAsset>();
    types.Add<NativeTest>();
    types.Add<AdMobController>();
    types.Add<AppLovinMaxController>();
    types.Add<IronSourceController>();
    types.Add<AdOfflineController>();
    types.Add<AdOfflineSys::AdOfflineManager>();
    types.Add<AdOfflineSys::AdOfflineBanner>();
    types.Add<AdOfflineSys::AdOfflineIcon>();
    types.Add<AdOfflineSys::AdOfflineInterstitial>();
    types.Add<AdOfflineSys::AdOfflineRewarded>();
}

}  // namespace MySystem
