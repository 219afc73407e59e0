#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/AnimatorHash.h"
#include "engine/animation/HumanBone.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

class BoneAttachment;
class StatePlayer;
struct Model;
struct StateMachine;

/// Plays a state machine on a model, in the physics step. It never moves its object: after each step it calls the
/// object's `OnRootMotion` handlers. No bone is posed until somebody asks for it. A disabled animator stands still and
/// forgets nothing.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;
    static void Describe(Type<Animator>& type);
    void OnLoaded();

    // Parameters, by `AnimatorHash`. One that the state machine does not declare ignores writes and reads as 0.

    /// A value that is not finite is refused and logged.
    void SetFloat(int id, float value);
    /// Covers about two thirds of the way in `dampTime` seconds, when called in every frame.
    void SetFloat(int id, float value, float dampTime, float deltaTime);
    float GetFloat(int id) const;
    void SetInteger(int id, int value) { SetFloat(id, float(value)); }
    int GetInteger(int id) const { return RoundToInt(GetFloat(id)); }
    void SetBool(int id, bool value) { SetFloat(id, value); }
    /// Reads a trigger too.
    bool GetBool(int id) const { return GetFloat(id) != 0; }
    /// It stays pulled until a transition uses it.
    void SetTrigger(int id) { SetBool(id, true); }

    /// Cuts to the entry state. The parameters keep their values.
    void Restart();
    AnimatorStateInfo CurrentState() const;
    const std::string& CurrentStateName() const;

    /// The root motion of the last step, in world space.
    Vec3 DeltaPosition() const;
    Quat DeltaRotation() const;

    /// Where the bone was in the world at the last step; nothing when the model has no such bone.
    std::optional<Vec3> BonePosition(HumanBone bone) const;

    const std::shared_ptr<const Model>& GetModel() const { return model; }
    /// For each of the model's joints, from its vertices to the object's space, between the last two steps.
    std::span<const Mat4> SkinMatrices();
    /// Brings all that is attached to bones to where it is seen in this frame.
    void PoseForDrawing();
    static void PoseAllForDrawing();

    Event<const std::string&> clipEvent;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;
    friend class BoneAttachment;

    void Step();
    StatePlayer& Player() const;
    /// From each node's space to the object's. Worked out once a frame at most.
    std::span<const Mat4> DrawPose();

    std::shared_ptr<const Model> model;
    std::shared_ptr<const StateMachine> stateMachine;

    std::unique_ptr<StatePlayer> player;
    ObjectHeap::Vector<Ref<BoneAttachment>> attachments;
    std::vector<Mat4> drawPose, skinMatrices;
    int64_t posedInFrame = -1;
};

}  // namespace Engine
