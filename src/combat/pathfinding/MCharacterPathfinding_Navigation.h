#pragma once

#include "combat/pathfinding/MCharacterPathfinding.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"

namespace MCharacterController {

/// Plans with the `NavMeshAgent` on its object. `MPathfinding_NavigationAbility` does the walking.
class MCharacterPathfinding_Navigation : public MCharacterPathfinding {
public:
    void Initialized() override;
    void SetStopDistance(float value) override;
    /// When the agent refuses the point this gives false, but the search stays on and tries again on its timer.
    bool SetDestinationTarget(Vec3 point) override;
    bool StopPathfinding() override;

    Ref<NavMeshAgent> navMeshAgent;

protected:
    bool PreparePathfinding() override;
    void UpdateParamsFunc() override;
    void UpdateStopPathfindingFunc() override;
    void OnDrawGizmos() override;
    void OnDestroy() override;

private:
    void OnDead();

    NavMeshPath drawnPath;
};

}  // namespace MCharacterController
