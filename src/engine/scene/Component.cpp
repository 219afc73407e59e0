/*
 * Derives whether a component runs from its flags and its object, and calls the matching handlers
 * when that changes. CreateOnce has to come before RefreshRunning, which treats an uncreated
 * component as not running.
 */
#include "engine/scene/Component.h"

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    if (owner) RefreshRunning();
}

void Component::DestroyComponent() {
    AppLocal<World>().doomedComponents.emplace_back(this);
}

void Component::Decline(Beat beat) {
    AppLocal<World>().Unlist(*this, beat);
    // Written after Unlist so that `declined` is the value that stays.
    places[beat] = declined;
}

void Component::Decline(SceneObject::Notice notice) {
    declinedNotices |= 1u << notice;
    owner->MarkAudiencesStale();
}

void Component::CreateOnce() {
    if (isCreated || !owner->isActive) return;
    // Set before the handler, so a nested call cannot run OnCreate twice.
    isCreated = true;
    Guarded([this] { OnCreate(); });
}

void Component::RefreshRunning() {
    const bool running = isEnabled && isCreated && !isDestroyed && owner->isActive;
    if (running == isRunning) return;
    // State and lists are brought up to date first, so a handler that calls SetEnabled compares
    // against the new state.
    isRunning = running;
    AppLocal<World>().RefreshLists(*this);
    Guarded([&] { running ? OnEnable() : OnDisable(); });
}

}  // namespace Engine
