#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiGeometry.h"

namespace Engine {

/// A passing change to an object and everything under it, which leaves the layout alone.
struct UiPose {
    static void Describe(Type<UiPose>& type);

    Vec2 offset{0};
    float scale = 1;
    /// Degrees, clockwise.
    float angle = 0;
    float alpha = 1;
};

/// Where a UI object lies in its parent, in canvas units with y down. An object without one fills its parent.
/// The scene object's local scale applies too, about the middle of the rectangle.
class UiRect : public Component {
public:
    static void Describe(Type<UiRect>& type);

    /// The size that the layout gives it now.
    Vec2 Size() const;

    /// The point of this rectangle that is pinned to the same point of its parent.
    UiAnchor anchor = UiAnchor::Center;
    /// The offset from there.
    Vec2 at{0};
    /// A side that is not positive is added to the parent's: 0 fills it, and -40 leaves 20 free at either end.
    Vec2 size{0};
    /// The share of the parent that such a side starts from.
    Vec2 share{1};
    /// A further offset, in sizes of the parent.
    Vec2 slide{0};
    /// Degrees, clockwise.
    float angle = 0;
    /// A lasting scale about its middle. Unlike the other scales, texts are rendered anew for it and stay sharp.
    float zoom = 1;
    /// Takes its length from its own text or layout group, and adds `size` along that axis.
    bool hug = false;
    /// Keeps its own place under a layout group.
    bool ignoreLayout = false;
    /// Cuts off whatever its children draw outside it, and takes no presses there.
    bool clip = false;

    UiPose pose;
};

}  // namespace Engine
