/*
 * Registers the fields of a UI object's pose and rectangle by name, and asks the layout for the
 * rectangle's actual size.
 */
#include "engine/ui/UiRect.h"

#include "engine/data/Type.h"
#include "engine/ui/UiLayout.h"

namespace Engine {

void UiPose::Describe(Type<UiPose>& type) {
    type.Field("offset", &UiPose::offset)
        .Field("scale", &UiPose::scale)
        .Field("angle", &UiPose::angle)
        .Field("alpha", &UiPose::alpha);
}

void UiRect::Describe(Type<UiRect>& type) {
    type.Field("anchor", &UiRect::anchor)
        .Field("at", &UiRect::at)
        .Field("size", &UiRect::size)
        .Field("share", &UiRect::share)
        .Field("slide", &UiRect::slide)
        .Field("angle", &UiRect::angle)
        .Field("zoom", &UiRect::zoom)
        .Field("hug", &UiRect::hug)
        .Field("ignoreLayout", &UiRect::ignoreLayout)
        .Field("clip", &UiRect::clip);
}

// Asks the layout anew on each call. The result differs from the `size` field, which may be zero
// or negative to mean a size relative to the parent.
Vec2 UiRect::Size() const {
    return UiLayout::SizeOf(Owner());
}

}  // namespace Engine
