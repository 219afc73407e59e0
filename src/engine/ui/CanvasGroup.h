#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Fades or locks an object with everything under it.
class CanvasGroup : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float alpha = 1;
    bool interactable = true;
    /// False lets presses through to what lies behind.
    bool blocksPointer = true;
};

}  // namespace Engine
