/*
 * Checks the store for an update and starts it in an immediate or a flexible way.
 * `TCheckForUpdate` stores the update's details, `CanCallStartUpdate` tests them, and
 * `TStartUpdate` lets `ChooseUpdate` pick the way from priority and age. A check therefore has to
 * finish before a start can do anything.
 */
#include "services/googleplay/IAUpdateController.h"

#include <algorithm>

#include "framework/core/PlatformUtilities.h"
#include "kits/Kit.h"

namespace MySystem::PluginSys::GooglePlaySys {

using Kits::UpdateError;
using Kits::UpdateKind;

namespace {

/// An update is offered every so many days: in one way at first, and as an immediate one once it is old.
struct Schedule {
    // Used when the store gives no age, in which case the day rules are skipped.
    UpdateKind whenAgeIsUnknown;
    // `lastEarlyDay` is inclusive: the update is still offered in the `early` way on that day.
    int everyDays, firstDay, lastEarlyDay;
    UpdateKind early;
};

// Returns nothing on a day without an offer. At priority 0, day 7 gives nothing because 7 is not a
// multiple of 3, day 9 is flexible, day 21 is still flexible and day 24 is immediate. At priority
// 2, day 6 is flexible, day 7 gives nothing and day 8 is immediate.
std::optional<UpdateKind> ChooseUpdate(int priority, std::optional<int> stalenessDays) {
    using enum UpdateKind;
    // The index is the priority, from 0 to 4, so the order of the rows matters.
    constexpr Schedule byPriority[] = {
        {Flexible, 3, 7, 21, Flexible}, {Flexible, 3, 0, 7, Flexible},   {Flexible, 2, 0, 7, Flexible},
        {Flexible, 2, 0, 7, Immediate}, {Immediate, 2, 0, 7, Immediate},
    };
    if (priority >= 5) return Immediate;

    // Priorities of 5 and more have returned above and negative ones count as 0, so the index
    // stays within the table.
    const Schedule& schedule = byPriority[std::max(priority, 0)];
    if (!stalenessDays) return schedule.whenAgeIsUnknown;
    if (*stalenessDays < schedule.firstDay || *stalenessDays % schedule.everyDays != 0) return std::nullopt;
    return *stalenessDays <= schedule.lastEarlyDay ? schedule.early : Immediate;
}

}  // namespace

void IAUpdateController::Initialize() {
    if (!PlatformUtilities::IsPlatform_Android()) return;
    isInitialized = Guarded([this] { appUpdateManager = &Kits::Get<Kits::IPlayUpdate>(); });
}

Task<> IAUpdateController::TCheckForUpdate() {
    if (!isInitialized) co_return;
    // Forgets the last result first, so that after a failed check `CanCallStartUpdate` is false.
    Clear();
    const Kits::IPlayUpdate::Check check =
        co_await Kits::AwaitOr(appUpdateManager->GetUpdateInfo(), {UpdateError::Failed});
    if (check.error != UpdateError::NoError) {
        Log::Error("IAUpdateController\nTCheckForUpdate\n{}", EnumName(check.error));
        co_return;
    }

    appUpdateInfo = check.info;
    if (!appUpdateInfo) co_return;
    const Kits::AppUpdateInfo& info = *appUpdateInfo;
    Log::Info(
        "IAUpdateController\nTCheckForUpdate\nUpdateAvailability: {}\nAvailableVersionCode: {}\nUpdatePriority: {}\n"
        "AppUpdateStatus: {}\nClientVersionStalenessDays: {}",
        EnumName(info.availability), info.availableVersionCode, info.priority, EnumName(info.status),
        info.stalenessDays ? std::to_string(*info.stalenessDays) : "null");
}

bool IAUpdateController::CanCallStartUpdate() const {
    return isInitialized && !wasActiveUpdate && appUpdateInfo &&
           appUpdateInfo->availability == Kits::UpdateAvailability::UpdateAvailable;
}

// Not a coroutine itself: the choice is made during the call, and the caller receives the task of
// the chosen update, or an empty one.
Task<> IAUpdateController::TStartUpdate() {
    if (!CanCallStartUpdate()) return {};
    // Set before the choice, so a day without an offer also uses up the one attempt of the run.
    wasActiveUpdate = true;
    const std::optional<UpdateKind> kind = ChooseUpdate(appUpdateInfo->priority, appUpdateInfo->stalenessDays);
    if (!kind) return {};
    return kind == UpdateKind::Immediate ? TUpdateImmediate() : TUpdateFlexible();
}

// An update that goes through restarts the game, so whatever comes back from its last step is logged as an error.

Task<> IAUpdateController::TUpdateImmediate() {
    if (!isInitialized) co_return;
    const UpdateError error =
        co_await Kits::AwaitOr(appUpdateManager->StartUpdate(UpdateKind::Immediate), UpdateError::Failed);
    Log::Error("IAUpdateController\nTUpdateImmediate\nstartUpdateAsync:\n{}", EnumName(error));
}

Task<> IAUpdateController::TUpdateFlexible() {
    if (!isInitialized) co_return;
    UpdateError error =
        co_await Kits::AwaitOr(appUpdateManager->StartUpdate(UpdateKind::Flexible), UpdateError::Failed);
    // Both of these codes let the flexible update go on to its completion step.
    if (error != UpdateError::NoError && error != UpdateError::NoErrorPartiallyAllowed) {
        Log::Error("IAUpdateController\nTUpdateFlexible\nstartUpdateAsync:\n{}", EnumName(error));
        co_return;
    }
    error = co_await Kits::AwaitOr(appUpdateManager->CompleteUpdate(), UpdateError::Failed);
    Log::Error("IAUpdateController\nTUpdateFlexible\ncompleteUpdateAsync:\n{}", EnumName(error));
}

}  // namespace MySystem::PluginSys::GooglePlaySys
