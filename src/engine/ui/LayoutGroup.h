#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiGeometry.h"

namespace Engine {

/// Lines up the active children in a row or a column. Those with no length of their own share what is left.
class LayoutGroup : public Component {
public:
    enum class Direction { Row, Column };

    static void Describe(Type<LayoutGroup>& type);

    /// The index into a Vec2 of the direction.
    int MainAxis() const { return direction == Direction::Row ? 0 : 1; }

    Direction direction = Direction::Row;
    float spacing = 0;
    /// Kept free at the left and right, and at the top and bottom.
    Vec2 padding{0};
    UiAnchor align = UiAnchor::Center;
};

}  // namespace Engine
