#pragma once

#include <string>
#include <vector>

#include "engine/assets/Model.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Makes its object follow a bone of the nearest animator above it. The transform that content gives the object is its
/// offset from the bone; the objects between it and the animator must have none of their own.
///
/// It follows for drawing, and in the physics steps only while a collider at or below it is enabled. Game rules that
/// want a bone's place at any other time ask `Animator::BonePosition`.
class BoneAttachment : public Component {
public:
    static void Describe(Type<BoneAttachment>& type);

    /// Looks for colliders again, after one has been added or moved here.
    void CollectColliders();

protected:
    void OnCreate() override;

private:
    friend class Animator;

    bool CanTouch() const;
    void Follow(const Mat4& boneMatrix);

    std::string bone;

    int node = 0;
    NodePose offset;
    ObjectHeap::Vector<Ref<Component>> colliders;
};

}  // namespace Engine
