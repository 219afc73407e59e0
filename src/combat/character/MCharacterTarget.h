#pragma once

#include <string>
#include <vector>

#include "combat/character/IMCharacterComponent.h"
#include "framework/core/Prelude.h"

namespace MCharacterController {

class MCharacter;

/// `Dot` takes the candidate most nearly straight ahead of the owner, whichever way the search looks.
enum class SearchTargetType { MinAngle, MaxAngle, MinDistance, MaxDistance, Dot };

/// Where a candidate lies, measured in the searcher's ground plane.
struct TargetMeasures {
    float distanceSquared = 0;
    /// Degrees from the look direction.
    float angle = 0;
    /// Metres ahead of the searcher.
    float dot = 0;
};

/// The characters that this one may fight, and the one that it is fighting.
class MCharacterTarget : public Component, public IMCharacterComponent {
public:
    static void Describe(Type<MCharacterTarget>& type);

    void Initialized() override;
    virtual void FindTargetables();
    virtual void OnAddCharacterEvent(MCharacter& character);
    virtual void OnRemoveCharacterEvent(MCharacter& character);

    /// Picks among the living candidates within both bands, limits included. The earlier candidate wins a tie.
    virtual bool TrySearchTarget(Vec3 cPos, Vec3 cLookDir, Ref<MCharacter>& found, SearchTargetType searchTargetType,
                                 float minFieldAngle, float maxFieldAngle, float minFieldDis, float maxFieldDis);
    virtual void ChangeTarget(Ref<MCharacter> newTarget, bool forceLockTarget);
    TargetMeasures TargetCalculation(Vec3 cPos, Vec3 cLookDir, const MCharacter& candidate) const;

    Ref<MCharacter> mCharacter;
    std::vector<std::string> targetTags;
    /// In the order of discovery. A character that is hidden or destroyed while it is the target stays listed.
    std::vector<Ref<MCharacter>> targetables;
    /// Only a forced change replaces the target.
    bool targetLock = false;
    Ref<MCharacter> target;

protected:
    void OnDrawGizmos() override;
    void DropDestroyedTargetables();

private:
    void AddTargetable(MCharacter& character);
};

}  // namespace MCharacterController
