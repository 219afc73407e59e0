#pragma once

#include "framework/core/ASingleton.h"

namespace MySystem {

/// A manager whose object outlives changes of scene. A later `T` destroys its own object.
template <class T>
class ADontDestroySingleton : public ASingleton<T> {
public:
    bool IsQuitting() const { return isQuitting; }
    void SetIsQuitting(bool value) { isQuitting = value; }

protected:
    void OnCreate() override {
        this->Owner().KeepAcrossScenes();
        ASingleton<T>::OnCreate();
        if (!this->IsInstance()) this->Owner().Destroy();
    }

    void OnDestroy() override {
        ASingleton<T>::OnDestroy();
        isQuitting = true;
    }

    bool isQuitting = false;
};

}  // namespace MySystem
