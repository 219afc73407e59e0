#pragma once

#include "framework/core/IInitializable.h"
#include "framework/core/Prelude.h"

namespace MySystem {

/// A manager that lives as long as its scene. The first `T` to be created registers; a later one is left alone.
/// Its owner calls `Initialize`, never this base.
template <class T>
class ASingleton : public Component, public virtual IInitializable {
public:
    /// Empty before the manager is created and after it is destroyed.
    static Ref<T> Instance() { return AppLocal<Slot>().instance; }

protected:
    /// Set-up at creation, for the registered instance only.
    virtual void LateAwake() {}

    void OnCreate() override {
        if (Instance()) return;
        isInitialized = false;
        AppLocal<Slot>().instance = static_cast<T*>(this);
        LateAwake();
    }

    void OnDestroy() override {
        isInitialized = false;
        if (IsInstance()) AppLocal<Slot>().instance = nullptr;
    }

    bool IsInstance() const { return Instance().Get() == this; }

private:
    struct Slot {
        Ref<T> instance;
    };
};

/// Initialises each that still exists. One's exception is logged, and the next goes on.
template <class Marker>
void InitializeEach(const std::vector<Ref<Marker>>& children) {
    for (const Ref<Marker>& child : children) {
        if (child) Guarded([&] { child->Initialize(); });
    }
}

/// The same for every `Marker` on the owner's object and its active descendants, in hierarchy order.
template <class Marker>
void InitializeChildren(const Component& owner) {
    InitializeEach(owner.Owner().GetComponentsInChildren<Marker>());
}

}  // namespace MySystem
