#pragma once

#include "combat/abilities/AMOverpoweringAbility.h"
#include "combat/character/MAnimatorEvent.h"

namespace Engine {
class FeedbackPlayer;
struct HitStability;
}  // namespace Engine

namespace MCharacterController {

/// A straight charge that knocks down the target if it touches him, and stops at whatever it meets head on.
class MBossGorvaldUnstoppableAbility : public AMOverpoweringAbility {
public:
    static void Describe(Type<MBossGorvaldUnstoppableAbility>& type);

    void Initiazlied(MCharacter& character, int newPriority) override;
    void Active(int slot) override;
    void Deactive(bool forceStop) override;

private:
    /// The animator's "Abiliti Int Data".
    enum Stage { Charging = 1, Stopping };

    static constexpr std::string_view animEvent_UnstoppableStart = "UnstoppableStart";
    static constexpr std::string_view animEvent_UnstoppableCompleted = "UnstoppableCompleted";

    void OnMark(const AnimatorStateInfo& state, const MAnimatorEventTriggerData& mark);
    void OnMovementHit(Collider& collider, Vec3 normal, Vec3 point, const HitStability& stability);
    void StopCharge();

    /// Degrees to either side within which a contact is head on.
    float stopAngle = 60;
    /// Seconds after which it stops anyway.
    float stopTime = 3;
    Ref<FeedbackPlayer> hitTargetMMF;

    bool canHit = false;
    /// Brushing past the target is a contact in every step, but only one blow.
    bool hasStruck = false;
    Job rxStop;
};

}  // namespace MCharacterController
