// Which implementation serves each outside service. docs/services.md says how to put a real one in its place.

#include "kits/Kit.h"
#include "kits/local/LocalAdMob.h"
#include "kits/local/LocalAppLovinMax.h"
#include "kits/local/LocalDevice.h"
#include "kits/local/LocalFacebook.h"
#include "kits/local/LocalFirebase.h"
#include "kits/local/LocalGooglePlay.h"
#include "kits/local/LocalIronSource.h"
#include "kits/local/LocalReporting.h"

namespace Kits {

using Engine::AppLocal;

// clang-format off
template <> IAdMob& DefaultBinding() { return AppLocal<LocalAdMob>(); }
// `Kit` is deduced from the return type, the only thing that tells these specializations apart.
template <> IAppLovinMax& DefaultBinding() { return AppLocal<LocalAppLovinMax>(); }
template <> IIronSource& DefaultBinding() { return AppLocal<LocalIronSource>(); }
// Each Firebase interface has its own local object, so `Bind` can replace one and leave the
// others.
template <> IFirebaseApp& DefaultBinding() { return AppLocal<LocalFirebaseApp>(); }
template <> IFirebaseAnalytics& DefaultBinding() { return AppLocal<LocalAnalytics>(); }
template <> IFirebaseCrashlytics& DefaultBinding() { return AppLocal<LocalCrashlytics>(); }
template <> IFirebaseRemoteConfig& DefaultBinding() { return AppLocal<LocalRemoteConfig>(); }
template <> IFirebaseAuth& DefaultBinding() { return AppLocal<LocalAuth>(); }
template <> IFirebaseDatabase& DefaultBinding() { return AppLocal<LocalDatabase>(); }
template <> IFirebaseMessaging& DefaultBinding() { return AppLocal<LocalMessaging>(); }
// `Find` comes here only while nothing is bound to the interface.
template <> IAdjust& DefaultBinding() { return AppLocal<LocalAdjust>(); }
template <> IAppsFlyer& DefaultBinding() { return AppLocal<LocalAppsFlyer>(); }
template <> IFacebook& DefaultBinding() { return AppLocal<LocalFacebook>(); }
// Review and update name the same class and so share one `LocalGooglePlay`. Binding another object
// to one interface leaves the other on it.
template <> IPlayReview& DefaultBinding() { return AppLocal<LocalGooglePlay>(); }
template <> IPlayUpdate& DefaultBinding() { return AppLocal<LocalGooglePlay>(); }
// A default is a reference and cannot be absent; a device without the service needs `Bind` with
// null.
template <> INotifications& DefaultBinding() { return AppLocal<LocalNotifications>(); }
// The returned object converts to its interface, so the local class must derive from it.
template <> IAdaptivePerformance& DefaultBinding() { return AppLocal<LocalAdaptivePerformance>(); }
// clang-format on

}  // namespace Kits
