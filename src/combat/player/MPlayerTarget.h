#pragma once

#include "combat/character/MCharacterTarget.h"

namespace MCharacterController {

/// Chooses the hero's target by itself: where he is steered, else where the camera looks, else the nearest.
class MPlayerTarget : public MCharacterTarget {
public:
    static void Describe(Type<MPlayerTarget>& type);

    void Initialized() override;
    bool TrySearchTarget(Vec3 cPos, Vec3 cLookDir, Ref<MCharacter>& found, SearchTargetType searchTargetType,
                         float minFieldAngle, float maxFieldAngle, float minFieldDis, float maxFieldDis) override;

    /// Seconds of game time between two searches; 0 searches in every frame. Counted in frames, a slow device would
    /// hold on to a stale target for a second. The default is one frame in eleven at 60 frames a second.
    float searchInterval = 11.0f / 60;
    /// Game time of the next search.
    double nextSearchTime = 0;
    SearchTargetType defaultSearchTargetType = SearchTargetType::Dot;
    /// The rule of the last search that found somebody.
    SearchTargetType currentSearchTargetType = SearchTargetType::Dot;
    /// Least and most, in metres and in degrees.
    Vec2 defaultSearchDistanceClamp{0, 10};
    Vec2 defaultSearchAngleClamp{0, 60};

private:
    void Search();
};

}  // namespace MCharacterController
