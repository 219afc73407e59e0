/*
 * Turns trigger contacts reported by hit boxes into damage or recoil. Initialized binds the boxes
 * and gives each an empty target list, and SetActiveAttack then opens or closes them together. A
 * contact passes the filters in OnAttackHit, is classified by the manager's hit properties and
 * goes to the manager, which for damage calls back into ApplyDamage with the attack's figures
 * filled in. The target lists and the active flag are the state these steps share.
 */
#include "combat/melee/MMeleeAttackObject.h"

#include "combat/melee/MMeleeManager.h"
#include "engine/physics/Collider.h"

namespace MCharacterController {
namespace {

/// The order decides between corners that are equally near.
std::array<Vec3, 8> GetAllConer(const Bounds& bounds) {
    const Vec3 lo = bounds.min, hi = bounds.max;
    return {lo,
            hi,
            Vec3(lo.x, lo.y, hi.z),
            Vec3(lo.x, hi.y, lo.z),
            Vec3(hi.x, lo.y, lo.z),
            Vec3(lo.x, hi.y, hi.z),
            Vec3(hi.x, lo.y, hi.z),
            Vec3(hi.x, hi.y, lo.z)};
}

// Damage is tested first, so an object that matches both by tag and by layer yields Damage. An
// empty tag list makes each contact Damage before the box's type or the layer is looked at.
std::optional<MHitBoxType> Classify(const MHitProperties& rules, const MMeleeHitBox& hitBox,
                                    const SceneObject& object) {
    using enum MHitBoxType;
    const std::vector<std::string>& tags = rules.hitDamageTags;
    if (tags.empty() || (hitBox.Makes(Damage) && std::ranges::count(tags, object.Tag()) > 0)) return Damage;
    if (hitBox.Makes(Recoil) && rules.hitRecoilLayer.Contains(object.GetLayer())) return Recoil;
    return std::nullopt;
}

}  // namespace

void MMeleeAttackObject::Describe(Type<MMeleeAttackObject>& type) {
    type.Field("mBodyPart", &MMeleeAttackObject::mBodyPart)
        .Field("mDamage", &MMeleeAttackObject::mDamage)
        .Field("damageModifier", &MMeleeAttackObject::damageModifier)
        .Field("mMeleeHitBoxes", &MMeleeAttackObject::mMeleeHitBoxes)
        .Field("OnEnableAttack", &MMeleeAttackObject::OnEnableAttack)
        .Field("OnDisableAttack", &MMeleeAttackObject::OnDisableAttack)
        .Field("OnDamageHitEvent", &MMeleeAttackObject::OnDamageHitEvent)
        .Field("OnRecoilHitEvent", &MMeleeAttackObject::OnRecoilHitEvent)
        .Field("OnPassDamageEvent", &MMeleeAttackObject::OnPassDamageEvent);
}

void MMeleeAttackObject::Initialized(Ref<MMeleeManager> manager) {
    mMeleeManager = manager;
    // Later calls stop here: the boxes are already bound and their lists exist, so just the
    // manager changes and the lists are emptied.
    if (std::exchange(isInitialized, true)) return ForgetTargets();
    for (const Ref<MMeleeHitBox>& hitBox : mMeleeHitBoxes) {
        if (!hitBox) continue;
        hitBox->Initialized(this);
        // Room for the crowd that one swing can meet, so that hitting it takes nothing from the heap.
        std::vector<Ref<SceneObject>> targets;
        targets.reserve(8);
        targetColliders.TryAdd(hitBox, std::move(targets));
    }
    if (mMeleeHitBoxes.empty()) SetEnabled(false);
}

void MMeleeAttackObject::ForgetTargets() {
    // Empties the lists but keeps their keys, which OnAttackHit must find, and their reserved
    // room.
    for (auto& [hitBox, targets] : targetColliders) targets.clear();
}

void MMeleeAttackObject::SetActiveAttack(bool active) {
    // Set before the boxes open, since OnAttackHit drops contacts while this is false.
    isActive = active;
    for (const Ref<MMeleeHitBox>& hitBox : mMeleeHitBoxes) {
        if (hitBox) hitBox->SetActiveAttack(active);
    }
    // Forgetting happens on closing, so a second call with true during a swing does not let the
    // same objects be hit again.
    if (!active) ForgetTargets();
    (active ? OnEnableAttack : OnDisableAttack).Raise();
}

const std::string& MMeleeAttackObject::GetSourceTag() const {
    return (mMeleeManager ? mMeleeManager->Owner() : Owner()).Tag();
}

void MMeleeAttackObject::OnAttackHit(MMeleeHitBox& hitBox, Collider& other) {
    SceneObject& object = other.Owner();
    std::vector<Ref<SceneObject>>* targets = targetColliders.Find(&hitBox);
    if (!isActive || !targets || !mMeleeManager || &object == &mMeleeManager->Owner()) return;
    // Compared by owning object, so a target with several colliders is hit once by this box;
    // another box keeps its own list.
    if (std::ranges::count(*targets, Ref<SceneObject>(object)) > 0) return;

    const std::optional<MHitBoxType> kind = Classify(mMeleeManager->mHitProperties, hitBox, object);
    if (!kind) return;
    // Recorded before the manager judges the hit, so a blow it refuses still uses up this target.
    // Contacts of no kind are not recorded.
    targets->emplace_back(object);

    const SMMeleeHitInfo hit{*this, hitBox, CalculationHitPoint(hitBox, other), other};
    if (kind == MHitBoxType::Recoil) {
        mMeleeManager->OnRecoilHit(hit);
        OnRecoilHitEvent.Raise(mDamage);
    } else if (mMeleeManager->OnDamageHit(hit)) {
        OnDamageHitEvent.Raise(mDamage);
    }
}

Vec3 MMeleeAttackObject::CalculationHitPoint(MMeleeHitBox& hitBox, const Collider& other) {
    const Bounds touched = other.WorldBounds();
    const auto distance = [&](Vec3 corner) { return touched.DistanceSquared(corner); };
    // A hit box from (2,0,0) to (3,1,1) beside bounds from (0,0,0) to (1,1,1) has its first
    // nearest corner at (2,0,0), which gives the point (1,0,0).
    return touched.ClosestPoint(std::ranges::min(GetAllConer(hitBox.Trigger().WorldBounds()), {}, distance));
}

bool MMeleeAttackObject::ApplyDamage(MMeleeHitBox& hitBox, Collider& other, MDamage& damage) {
    // The box's fraction is taken first, in single precision: 30 percent of 5 comes to a little under 1.5, and so 1.
    const float share = (damageModifier + damage.damageValue) * (hitBox.damagePercentage * 0.01f);
    damage.damageValue = float(RoundToInt(share));
    MMeleeExtension::ApplyDamage(other.Owner(), damage, mMeleeManager ? mMeleeManager->MMeleeFighter().Get() : nullptr);
    // Read after delivery, because the receiver writes its outcome into the same record.
    if (damage.result_HitPass && damage.damageValue > 0) OnPassDamageEvent.Raise(damage);
    return damage.result_Hit;
}

}  // namespace MCharacterController
