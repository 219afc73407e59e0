#include "combat/player/MPlayerTarget.h"

#include "combat/character/MCharacter.h"

namespace MCharacterController {

void MPlayerTarget::Describe(Type<MPlayerTarget>& type) {
    type.Base<MCharacterTarget>()
        .Field("searchInterval", &MPlayerTarget::searchInterval)
        .Field("defaultSearchTargetType", &MPlayerTarget::defaultSearchTargetType)
        .Field("defaultSearchDistanceClamp", &MPlayerTarget::defaultSearchDistanceClamp)
        .Field("defaultSearchAngleClamp", &MPlayerTarget::defaultSearchAngleClamp);
}

void MPlayerTarget::Initialized() {
    MCharacterTarget::Initialized();
    mCharacter->OnUpdateAbilities_Callback.Add(this, &MPlayerTarget::Search);
}

bool MPlayerTarget::TrySearchTarget(Vec3 cPos, Vec3 cLookDir, Ref<MCharacter>& found, SearchTargetType searchTargetType,
                                    float minFieldAngle, float maxFieldAngle, float minFieldDis, float maxFieldDis) {
    if (!MCharacterTarget::TrySearchTarget(cPos, cLookDir, found, searchTargetType, minFieldAngle, maxFieldAngle,
                                           minFieldDis, maxFieldDis)) {
        return false;
    }
    currentSearchTargetType = searchTargetType;
    return true;
}

void MPlayerTarget::Search() {
    // Not while his control is off: then he stands in the preview of the next level, on the home menu, and a search
    // would outline an enemy who is not being fought. Each level's set-up clears his target, and the fight and its
    // end screens keep his control on, so a target that has died is still let go.
    if (targetLock || !mCharacter->control_Active) return;
    if (Time::Now() < nextSearchTime) return;
    // Less a little, or rounding would let a search wait for one more frame than its neighbours.
    nextSearchTime = Time::Now() + searchInterval - 1e-6;

    Ref<MCharacter> found;
    const auto search = [&](Vec3 direction, SearchTargetType rule, Vec2 angles, Vec2 distances) {
        return TrySearchTarget(Owner().Position(), direction, found, rule, angles.x, angles.y, distances.x,
                               distances.y);
    };
    const Vec2 angles = defaultSearchAngleClamp, distances = defaultSearchDistanceClamp;
    if (!search(mCharacter->cal_MovementDirection, defaultSearchTargetType, angles, distances) &&
        !search(mCharacter->cal_LookPlanarDirection, SearchTargetType::MinDistance, angles, distances)) {
        search(mCharacter->cal_LookDirection, SearchTargetType::MinDistance, {0, 180}, {0, 10});
    }
    ChangeTarget(found, false);
}

}  // namespace MCharacterController
