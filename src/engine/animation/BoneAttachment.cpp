/*
 * Ties an object to a bone. Creation finds the animator above, looks up the bone's node and keeps
 * the object's local transform as an offset; from then on the animator calls `Follow` with that
 * node's matrix.
 */
#include "engine/animation/BoneAttachment.h"

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/physics/Collider.h"

namespace Engine {

void BoneAttachment::Describe(Type<BoneAttachment>& type) {
    type.Field("bone", &BoneAttachment::bone);
}

void BoneAttachment::OnCreate() {
    // The search starts at the parent, so an animator on this very object does not count.
    const Ref<Animator> animator = Owner().Parent() ? Owner().Parent()->GetComponentInParents<Animator>() : nullptr;
    node = animator && animator->GetModel() ? animator->GetModel()->FindNode(bone) : -1;
    if (node < 0) throw EngineError("{}: no animator above it has a bone \"{}\"", Owner().Path(), bone);
    offset = {Owner().LocalPosition(), Owner().LocalRotation(), Owner().LocalScale()};
    animator->attachments.emplace_back(this);
    CollectColliders();
}

void BoneAttachment::CollectColliders() {
    const std::vector<Ref<Collider>> found = Owner().GetComponentsInChildren<Collider>(Inactive::Include);
    colliders.assign(found.begin(), found.end());
}

bool BoneAttachment::CanTouch() const {
    return std::ranges::any_of(colliders, [](const auto& each) { return each && each->IsActiveAndEnabled(); });
}

void BoneAttachment::Follow(const Mat4& boneMatrix) {
    if (!IsActiveAndEnabled()) return;
    const Vec3 x = boneMatrix[0], y = boneMatrix[1], z = boneMatrix[2];
    // The bone matrix may hold scale, so rotation is rebuilt from its axes and scale from their
    // lengths: an axis of length 2 doubles the offset's scale along it.
    Owner().SetLocal(boneMatrix * Vec4(offset.position, 1), LookRotation(z, y) * offset.rotation,
                     Vec3(Length(x), Length(y), Length(z)) * offset.scale);
}

}  // namespace Engine
