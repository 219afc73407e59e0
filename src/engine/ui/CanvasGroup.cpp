/*
 * Exposes the group's opacity and its two input switches as fields that content can set.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/data/Type.h"

namespace Engine {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksPointer", &CanvasGroup::blocksPointer);
}

}  // namespace Engine
