/*
 * Holds the local pose of scene objects and derives world and drawn matrices from it. SetLocal is
 * where a pose changes; it marks the branch stale, and WorldMatrix recomputes on the next reading.
 * For stepped objects it also keeps the pose from before the step, which DrawMatrix blends with
 * the present one.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void SceneObject::SetLocal(Vec3 position, Quat rotation, Vec3 scale) {
    if (!IsFinite(position) || !IsFinite(rotation) || !IsFinite(scale)) {
        Log::Error("{}: refused a transform that is not finite", Path());
        return;
    }
    if (position == localPosition && rotation == localRotation && scale == localScale) return;

    if (!isStepped || !Time::InStep()) {
        SnapDrawing();
    } else if (movedInStep != Time::StepCount()) {
        movedInStep = Time::StepCount();
        // Only the first move in a step records the start. Moving from 0 to 1 and then to 2 in one
        // step keeps 0, so a blend of 0.25 draws at 0.5.
        positionBeforeStep = localPosition;
        rotationBeforeStep = localRotation;
    }
    localPosition = position;
    // An unchanged rotation is left alone, so moving or scaling alone does not alter it by
    // rounding.
    if (rotation != localRotation) localRotation = glm::normalize(rotation);
    localScale = scale;
    MarkMoved();
}

void SceneObject::SetPositionAndRotation(Vec3 position, Quat rotation) {
    if (!parent) return SetLocal(position, rotation, localScale);
    SetLocal(parent->ToLocalPoint(position), Inverse(parent->Rotation()) * rotation, localScale);
}

void SceneObject::MarkMoved() {
    // The descendants of a stale object are stale already.
    if (std::exchange(isMatrixStale, true)) return;
    for (SceneObject* child : children) child->MarkMoved();
}

const Mat4& SceneObject::WorldMatrix() const {
    if (isMatrixStale) {
        worldMatrix = Compose(localPosition, localRotation, localScale);
        // Reading the parent refreshes it too, so a fresh object has no stale ancestor. MarkMoved
        // relies on this when it stops at a stale one.
        if (parent) worldMatrix = parent->WorldMatrix() * worldMatrix;
        isMatrixStale = false;
        ++transformVersion;
    }
    return worldMatrix;
}

void SceneObject::SetStepped(bool stepped) {
    isStepped = stepped;
    SnapDrawing();
}

bool SceneObject::IsBlending() const {
    // A moving ancestor carries this object along, so it blends even when its own pose stayed put.
    return movedInStep == Time::StepCount() || (parent && parent->IsBlending());
}

Mat4 SceneObject::DrawMatrix() const {
    if (!IsBlending()) return WorldMatrix();
    const float blend = Time::StepBlend();
    const Mat4 local = movedInStep == Time::StepCount()
                           ? Compose(Lerp(positionBeforeStep, localPosition, blend),
                                     Slerp(rotationBeforeStep, localRotation, blend), localScale)
                           : Compose(localPosition, localRotation, localScale);
    return parent ? parent->DrawMatrix() * local : local;
}

}  // namespace Engine
