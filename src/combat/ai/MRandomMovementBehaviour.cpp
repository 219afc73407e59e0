/*
 * Picks a random point, looks for a nearby place on the navigation mesh and walks there, staying
 * active until the walk ends. If no place is found or the destination is refused, it finishes at
 * once.
 */
#include "combat/ai/MRandomMovementBehaviour.h"

#include "combat/ai/MAIController.h"
#include "combat/pathfinding/MCharacterPathfinding.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"

namespace MCharacterController {

void MRandomMovementBehaviour::Describe(Type<MRandomMovementBehaviour>& type) {
    type.Base<AMTimerBehaviour>().Field("movementRadius", &MRandomMovementBehaviour::movementRadius);
}

void MRandomMovementBehaviour::Active() {
    AMWalkingBehaviour::Active();
    if (!mCharacterPathfinding) return;
    mCharacterPathfinding->SetStopDistance(1);

    // Flattening a point inside the sphere leaves a length from 0 to 1, not a unit direction. With
    // a radius of 10 and (0.6, 0, 0), the point is 6 metres from the centre.
    const Vec3 direction = Random::InsideUnitSphere() * Vec3(1, 0, 1);
    const float radius = Random::Range(movementRadius.x, movementRadius.y);
    const Ref<MCharacter> target = mAIController->Target();
    const Vec3 center = (target ? target->Owner() : mAIController->Owner()).Position();
    if (const auto place = NavMesh::SamplePosition(center + direction * radius, movementRadius.y)) {
        // The old chase is dropped before the stop listener is bound, so that its end is not taken
        // for the end of this walk.
        mCharacterPathfinding->StopFollowTarget();
        if (mCharacterPathfinding->SetDestinationTarget(*place)) return EndWithTheWalk();
    }
    Finish();
}

}  // namespace MCharacterController
