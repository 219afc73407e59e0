#pragma once

#include <array>
#include <functional>

#include "engine/async/Job.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

template <class T>
class Type;

/// A piece of behaviour on a scene object. The engine guards every handler call: an exception is logged.
/// `Owner()` is there from `OnLoaded` and `OnCreate` on, not in the constructor.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Owner() const { return *owner; }

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// Between its `OnEnable` and its `OnDisable`: enabled, on an active object.
    bool IsActiveAndEnabled() const { return isRunning; }
    /// Takes the component off its object at the end of the frame.
    void DestroyComponent();

    // Jobs that end with this component at the latest. They go on while it is only disabled.

    template <class T>
    Job Start(Task<T> task) {
        return StartTask(*this, std::move(task));
    }
    Job After(float seconds, std::function<void()> action, Clock clock = Clock::Scaled) {
        return StartTimer(*this, seconds, std::move(action), clock);
    }
    Job EveryFrame(std::function<void()> action) { return StartEveryFrame(*this, std::move(action)); }

protected:
    /// When its object is first active, enabled or not; all that become active together get this before any `OnEnable`.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first of its per-frame handlers.
    virtual void OnFirstFrame() {}
    virtual void OnTriggerEnter(Collider&) { Decline(SceneObject::triggerEnter); }
    virtual void OnTriggerExit(Collider&) { Decline(SceneObject::triggerExit); }
    virtual void OnRootMotion() { Decline(SceneObject::rootMotion); }
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnDrawGizmos() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. References to all that is destroyed with it still hold.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class HierarchyBuilder;
    friend class World;

    enum Beat : uint8_t { physicsStep, frame, afterFrame, beatCount };

    // The per-frame handlers. One that is not overridden takes the component off its list at the first call; they are
    // private so that an override cannot call up to that.
    virtual void OnPhysicsStep() { Decline(physicsStep); }
    virtual void OnFrame() { Decline(frame); }
    virtual void OnAfterFrame() { Decline(afterFrame); }

    void Decline(Beat beat);
    /// Takes it out of its object's audience for that notice.
    void Decline(SceneObject::Notice notice);
    bool HasDeclined(SceneObject::Notice notice) const { return (declinedNotices & (1u << notice)) != 0; }
    void CreateOnce();
    void RefreshRunning();

    SceneObject* owner = nullptr;

    /// Its place in each of the world's per-frame lists.
    static constexpr int unlisted = -1, declined = -2;
    std::array<int, beatCount> places{unlisted, unlisted, unlisted};

    bool isEnabled = true, isRunning = false;
    bool isCreated = false, hadFirstFrame = false, isDestroyed = false;
    uint8_t declinedNotices = 0;
};

}  // namespace Engine
