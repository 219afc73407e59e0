/*
 * Maintains a list of possible targets and picks the best one on request. The list is filled from
 * the manager by tag and then follows its add and remove events. TrySearchTarget filters the list
 * by angle and distance and ranks the rest by a rule, but only reports its choice; ChangeTarget is
 * what makes a character the current target and notifies both sides.
 */
#include "combat/character/MCharacterTarget.h"

#include <algorithm>

#include "combat/character/MCharacter.h"
#include "combat/character/MCharacterManager.h"
#include "engine/render/Gizmos.h"

namespace MCharacterController {
namespace {

/// The lowest score wins; nothing for a candidate that the rule excludes.
std::optional<float> Score(SearchTargetType rule, const TargetMeasures& measures) {
    switch (rule) {
        case SearchTargetType::MinAngle: return measures.angle;
        case SearchTargetType::MaxAngle: return -measures.angle;
        case SearchTargetType::MinDistance: return measures.distanceSquared;
        case SearchTargetType::MaxDistance: return -measures.distanceSquared;
        case SearchTargetType::Dot:
            // For an offset in the forward plane this is 1 / cos² of the angle to the owner's
            // forward, so distance cancels out: 3 ahead and 4 aside gives 25 / 3 / 3, about 2.78,
            // against 1 for straight ahead. Candidates beside or behind have no positive dot and
            // are excluded.
            if (measures.dot > 0) return measures.distanceSquared / measures.dot / measures.dot;
    }
    return std::nullopt;
}

}  // namespace

void MCharacterTarget::Describe(Type<MCharacterTarget>& type) {
    type.Field("targetTags", &MCharacterTarget::targetTags).Field("targetLock", &MCharacterTarget::targetLock);
}

// mCharacter is set first because AddTargetable uses it to keep the character from targeting
// itself. The manager's instance must already exist.
void MCharacterTarget::Initialized() {
    mCharacter = Owner().Require<MCharacter>();
    target = nullptr;
    FindTargetables();
    MCharacterManager::Instance()->OnAddCharacterEvent.Add(this, &MCharacterTarget::OnAddCharacterEvent);
    MCharacterManager::Instance()->OnRemoveCharacterEvent.Add(this, &MCharacterTarget::OnRemoveCharacterEvent);
}

// Rebuilds from scratch; a tag listed twice does no harm, as AddTargetable refuses duplicates.
void MCharacterTarget::FindTargetables() {
    targetables.clear();
    for (const std::string& tag : targetTags) {
        for (const Ref<MCharacter>& character : MCharacterManager::Instance()->CharactersTagged(tag)) {
            AddTargetable(*character);
        }
    }
}

void MCharacterTarget::OnAddCharacterEvent(MCharacter& character) {
    if (target == &character || std::ranges::find(targetTags, character.Owner().Tag()) == targetTags.end()) return;
    DropDestroyedTargetables();
    AddTargetable(character);
}

void MCharacterTarget::OnRemoveCharacterEvent(MCharacter& character) {
    // The current target keeps its place in the list, which is why OnAddCharacterEvent ignores it
    // when it comes back.
    if (target != &character) std::erase(targetables, &character);
}

// The limits are inclusive, and distances are compared squared, so a maximum of 5 admits up to 25.
// On equal scores the earlier candidate in the list stays.
bool MCharacterTarget::TrySearchTarget(Vec3 cPos, Vec3 cLookDir, Ref<MCharacter>& found,
                                       SearchTargetType searchTargetType, float minFieldAngle, float maxFieldAngle,
                                       float minFieldDis, float maxFieldDis) {
    found = nullptr;
    float best = 0;
    for (const Ref<MCharacter>& candidate : targetables) {
        if (!candidate || candidate->IsDead()) continue;
        const TargetMeasures measures = TargetCalculation(cPos, cLookDir, *candidate);
        if (measures.angle < minFieldAngle || measures.angle > maxFieldAngle) continue;
        if (measures.distanceSquared < minFieldDis * minFieldDis ||
            measures.distanceSquared > maxFieldDis * maxFieldDis) {
            continue;
        }
        const std::optional<float> score = Score(searchTargetType, measures);
        if (!score || (found && *score >= best)) continue;
        found = candidate;
        best = *score;
    }
    return static_cast<bool>(found);
}

// An empty newTarget clears the target. Both notifications run before target is assigned, so
// during them it still holds the old one. forceLockTarget overrides the lock for this call without
// changing it.
void MCharacterTarget::ChangeTarget(Ref<MCharacter> newTarget, bool forceLockTarget) {
    if ((targetLock && !forceLockTarget) || newTarget == target) return;
    if (target) target->OnUntarget();
    if (newTarget) newTarget->OnTarget();
    target = newTarget;
}

TargetMeasures MCharacterTarget::TargetCalculation(Vec3 cPos, Vec3 cLookDir, const MCharacter& candidate) const {
    // Removes the height difference along the owner's up axis: with y up, an offset of (3, 7, 4)
    // counts as (3, 0, 4), a squared distance of 25.
    const Vec3 offset = ProjectOnPlane(candidate.Owner().Position() - cPos, Owner().Up());
    return {LengthSquared(offset), Angle(cLookDir, offset), Dot(Owner().Forward(), offset)};
}

void MCharacterTarget::OnDrawGizmos() {
    if (target) Gizmos::Line(Owner().Position() + Axis::up, target->Owner().Position() + Axis::up, {1, 0, 0});
}

void MCharacterTarget::DropDestroyedTargetables() {
    std::erase_if(targetables, [](const Ref<MCharacter>& character) { return !character; });
}

void MCharacterTarget::AddTargetable(MCharacter& character) {
    if (mCharacter != &character && std::ranges::count(targetables, Ref<MCharacter>(character)) == 0) {
        targetables.emplace_back(character);
    }
}

}  // namespace MCharacterController
