#pragma once

#include "combat/character/IMCharacterComponent.h"
#include "engine/math/Curve.h"
#include "framework/core/Prelude.h"

namespace MCharacterController {

class MCharacter;

/// A search for a destination, or for an object that moves: it plans again on a timer, and ends within the stopping
/// distance. This base cannot plan, and so never searches.
class MCharacterPathfinding : public Component, public IMCharacterComponent {
public:
    /// Abilities and behaviours listen to these from their first moves on.
    MCharacterPathfinding() {
        OnReachDestinationEvent.Reserve(4);
        OnStopPathfindingEvent.Reserve(4);
    }

    static void Describe(Type<MCharacterPathfinding>& type);

    void Initialized() override;
    float StopDistance() const { return stopDistance; }
    virtual void SetStopDistance(float value) { stopDistance = value; }

    virtual bool SetDestinationTarget(Vec3 point);
    /// An empty reference stops the following, and gives false.
    virtual bool SetFollowTarget(Ref<SceneObject> followed);
    /// The search goes on, to where the object was last seen.
    virtual bool StopFollowTarget();
    /// False when no search was running.
    virtual bool StopPathfinding();

    Ref<MCharacter> mCharacter;
    bool enableUpdate = true;

    // The seconds between two plans lie within the clamp, where the curve puts them for the distance's share of the
    // maximum. They are real seconds.
    bool enableUpdateRepath = true;
    Curve updateRepathAC;
    float updateRepathMaxDistance = 50;
    Vec2 updateRepathTimeClamp{1, 10};
    bool enableUpdateFollowRepath = true;
    Curve updateFollowRepathAC;
    float updateFollowRepathMaxDistance = 50;
    Vec2 updateFollowRepathTimeClamp{1, 10};
    double lastUpdateRepathTime = 0;
    float updateRepathTime = 0;

    bool isPathfinding = false;
    Vec3 destination{0};
    float destinationDistance = 0;
    bool isFollowing = false;
    Ref<SceneObject> followTrans;

    Event<> OnReachDestinationEvent;
    /// With whether the search ended within the stopping distance.
    Event<bool> OnStopPathfindingEvent;

protected:
    virtual bool PreparePathfinding() { return false; }
    virtual void UpdateFunc();
    virtual void UpdateParamsFunc();
    virtual void UpdatePathfindingFunc();
    virtual void UpdateStopPathfindingFunc();

    float stopDistance = 0.1f;

private:
    void OnFrame() override;
};

}  // namespace MCharacterController
