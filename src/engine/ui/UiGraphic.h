#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class UiPainter;

/// Something that the canvas draws in its object's rectangle.
class UiGraphic : public Component {
public:
    virtual void Draw(UiPainter& painter, Vec2 size) = 0;
};

}  // namespace Engine
