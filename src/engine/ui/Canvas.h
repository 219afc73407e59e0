#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Engine {

class InputActionAsset;

/// The root of a tree of UI objects. It covers the screen, and draws its objects in hierarchy order.
class Canvas : public Component {
public:
    static void Describe(Type<Canvas>& type);

    float PixelsPerUnit() const;
    /// The screen in canvas units: never smaller than `referenceSize`, and larger along one axis on other shapes.
    Vec2 Size() const;

    Vec2 referenceSize{1280, 720};
    /// A higher one is drawn later, and is asked first about a press.
    int order = 0;
    /// Its "UI/Navigate" and "UI/Submit" work the selection on every canvas, once their map is enabled.
    std::shared_ptr<InputActionAsset> actions;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
