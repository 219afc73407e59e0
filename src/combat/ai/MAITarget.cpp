/*
 * Drops destroyed candidates before taking the first one left as the target.
 */
#include "combat/ai/MAITarget.h"

namespace MCharacterController {

void MAITarget::OnFrame() {
    if (target) return;
    DropDestroyedTargetables();
    if (!targetables.empty()) ChangeTarget(targetables.front(), false);
}

}  // namespace MCharacterController
