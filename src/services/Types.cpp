/*
 * Enters the service classes in the engine's type registry: analytics, attribution, Firebase,
 * Google Play, notifications, performance and remote values. It is one flat list that creates no
 * service itself; it only hands each class to the registry as a template argument.
 */
#include "services/Types.h"

#include "engine/data/TypeRegistry.h"
#include "services/analytics/AdjustManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppsFlyerManager.h"
#include "services/analytics/CrashlyticsManager.h"
#include "services/analytics/FacebookManager.h"
#include "services/firebase/AuthenticationManager.h"
#include "services/firebase/FirebaseAnalyticsController.h"
#include "services/firebase/FirebaseAuthenticateController.h"
#include "services/firebase/FirebaseCrashlyticsController.h"
#include "services/firebase/FirebaseDatabaseController.h"
#include "services/firebase/FirebaseManager.h"
#include "services/firebase/FirebaseMessageController.h"
#include "services/firebase/FirebaseRemoteController.h"
#include "services/googleplay/GooglePlayManager.h"
#include "services/googleplay/IAReviewController.h"
#include "services/googleplay/IAUpdateController.h"
#include "services/notifications/NotificationChannelInfoAsset.h"
#include "services/notifications/NotificationManager.h"
#include "services/performance/PerformanceManager.h"
#include "services/remote/RemoteManager.h"

namespace MySystem {

// Nothing is gathered automatically, so a new service class needs its own line here. The function
// keeps no record of earlier calls, so a second call with the same registry would add every type
// again.
void RegisterServiceTypes(Engine::TypeRegistry& types) {
    using namespace PluginSys;
    types.Add<RemoteSys::RemoteManager>();
    types.Add<AnalyticsSys::AnalyticsManager>();
    types.Add<CrashlyticsSys::CrashlyticsManager>();
    types.Add<AuthenticationSys::AuthenticationManager>();
    // These three sit directly in PluginSys, unlike the classes around them that are named through
    // a nested namespace.
    types.Add<AdjustManager>();
    types.Add<AppsFlyerManager>();
    types.Add<FacebookManager>();
    types.Add<FirebaseSys::FirebaseManager>();
    // Firebase controllers are listed one by one beside FirebaseManager, since adding the manager
    // names no other class.
    types.Add<FirebaseSys::FirebaseAnalyticsController>();
    types.Add<FirebaseSys::FirebaseAuthenticateController>();
    types.Add<FirebaseSys::FirebaseCrashlyticsController>();
    types.Add<FirebaseSys::FirebaseDatabaseController>();
    types.Add<FirebaseSys::FirebaseMessageController>();
    types.Add<FirebaseSys::FirebaseRemoteController>();
    types.Add<GooglePlaySys::GooglePlayManager>();
    types.Add<GooglePlaySys::IAReviewController>();
    types.Add<GooglePlaySys::IAUpdateController>();
    types.Add<Notification::NotificationChannelInfoAsset>();
    types.Add<Notification::NotificationManager>();
    types.Add<Performance::PerformanceManager>();
}

}  // namespace MySystem
