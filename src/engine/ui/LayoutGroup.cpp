/*
 * Exposes the direction, spacing, padding and alignment of the group as fields that content can
 * set.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/data/Type.h"

namespace Engine {

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("direction", &LayoutGroup::direction)
        .Field("spacing", &LayoutGroup::spacing)
        .Field("padding", &LayoutGroup::padding)
        .Field("align", &LayoutGroup::align);
}

}  // namespace Engine
