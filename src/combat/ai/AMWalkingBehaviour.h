#pragma once

#include "combat/ai/AMTimerBehaviour.h"

namespace MCharacterController {

class MCharacterPathfinding;

/// A behaviour that may send its enemy somewhere, and is over when the walk is.
class AMWalkingBehaviour : public AMTimerBehaviour {
public:
    void Initialized(MAIController& owner, int position) override;
    void Clear() override;
    void Deactive(bool forceDeactive) override;

protected:
    void EndWithTheWalk();

    Ref<MCharacterPathfinding> mCharacterPathfinding;

private:
    void OnStopPathfinding();
};

}  // namespace MCharacterController
