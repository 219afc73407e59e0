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

    /// Frames between two searches, and those of them still to come.
    int searchSkipFrame = 10;
    int currentSearchSkillFrame = 0;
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
