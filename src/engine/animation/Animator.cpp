/*
 * Steps the enabled animators in their own phase and works out bone poses only when they are asked
 * for. Enabling puts an animator on an app-local list; each step advances its state player, moves
 * the attachments that can touch, and then announces root motion. Drawing takes another path:
 * `DrawPose` blends between steps once a frame, and skinning and attachments share the result.
 * `OnLoaded` has to create the player first, because nearly everything else goes through it.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/BoneAttachment.h"
#include "engine/animation/StatePlayer.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Phase.h"
#include "engine/core/Time.h"
#include "engine/data/Type.h"

namespace Engine {

/// Steps the enabled animators, in the order of enabling.
class AnimatorSystem {
public:
    AnimatorSystem() {
        OnPhase(Phase::Animators, [this] { Step(); });
    }

    /// Null wherever one has left since the last step.
    std::vector<Animator*> animators;

private:
    void Step() {
        // Disabling only nulls an entry, and the gaps are closed here before the loop, so an
        // animator that leaves during a step does not shift those still to come.
        std::erase(animators, nullptr);
        // The count is taken once and entries are reached by index: an animator enabled from
        // within a step may make the vector grow, and it waits for the next step.
        for (size_t i = 0, count = animators.size(); i < count; ++i) {
            if (Animator* animator = animators[i]) Guarded([&] { animator->Step(); });
        }
    }
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Type<Animator>& type) {
    type.Field("model", &Animator::model)
        .Field("stateMachine", &Animator::stateMachine)
        .Field("clipEvent", &Animator::clipEvent)
        .Method("Restart", &Animator::Restart);
}

void Animator::OnLoaded() {
    if (!stateMachine) throw EngineError("an animator needs a \"stateMachine\"");
    // May still leave the model null when the state machine has no clip source, hence the checks
    // for it further down.
    if (!model) model = stateMachine->clipSource;
    player = std::make_unique<StatePlayer>(*this, *stateMachine, model.get());
    if (model) drawPose.reserve(model->nodes.size());
}

StatePlayer& Animator::Player() const {
    if (!player) throw EngineError("{} has no state machine", Owner().Path());
    return *player;
}

void Animator::OnEnable() {
    // Without a player it stays off the list, which is why `Step` can use `player` unchecked.
    if (player) AppLocal<AnimatorSystem>().animators.push_back(this);
}

void Animator::OnDisable() {
    std::ranges::replace(AppLocal<AnimatorSystem>().animators, this, nullptr);
}

void Animator::Step() {
    player->Step(Time::Step());
    // Attachments move before the root motion is announced, so its handlers find them in the pose
    // of this step.
    for (const Ref<BoneAttachment>& attachment : attachments) {
        if (attachment && attachment->CanTouch()) attachment->Follow(player->NodeMatrix(attachment->node));
    }
    Owner().NotifyRootMotion();
}

void Animator::Restart() {
    Player().Restart();
}

void Animator::SetFloat(int id, float value) {
    if (!std::isfinite(value)) return Log::Error("{}: refused an animator value that is not finite", Owner().Path());
    Player().Set(id, value);
}

void Animator::SetFloat(int id, float value, float dampTime, float deltaTime) {
    // Damping starts from the stored value, so it needs repeated calls. A `dampTime` of 0 or less
    // sets the value at once and avoids the division.
    SetFloat(id, dampTime > 0 ? Lerp(GetFloat(id), value, DampFactor(1 / dampTime, deltaTime)) : value);
}

float Animator::GetFloat(int id) const {
    return Player().Get(id);
}

AnimatorStateInfo Animator::CurrentState() const {
    return Player().Info();
}

const std::string& Animator::CurrentStateName() const {
    return Player().Current().name;
}

Vec3 Animator::DeltaPosition() const {
    // The 3x3 part turns and scales the motion but leaves out the object's place. It is read now,
    // so a handler that turns the object first gets another direction.
    return glm::mat3(Owner().WorldMatrix()) * Player().LastMotion().position;
}

Quat Animator::DeltaRotation() const {
    const Quat frame = Owner().Rotation();
    // Expresses a turn given in the object's own frame as the same turn about the world's axes.
    return frame * Player().LastMotion().rotation * Inverse(frame);
}

std::optional<Vec3> Animator::BonePosition(HumanBone bone) const {
    const int node = model ? model->FindNode(EnumName(bone)) : -1;
    if (node < 0) return std::nullopt;
    return Owner().ToWorldPoint(Player().NodeMatrix(node)[3]);
}

std::span<const Mat4> Animator::DrawPose() {
    // The exchange stamps this frame and yields the previous stamp; if they are equal, the pose is
    // already there.
    if (!model || std::exchange(posedInFrame, Time::FrameCount()) == Time::FrameCount()) return drawPose;
    // A disabled animator takes no more steps, so it is shown exactly at its last one.
    const float blend = IsActiveAndEnabled() ? Time::StepBlend() : 1;
    drawPose.resize(model->nodes.size());
    for (int node = 0; node < std::ssize(drawPose); ++node) {
        const Mat4 local = player->PoseBetweenSteps(node, blend).Matrix();
        const int parent = model->nodes[node].parent;
        // Relies on the model listing each parent before its children, as the parent's matrix must
        // already be this frame's.
        drawPose[node] = parent < 0 ? local : drawPose[parent] * local;
    }
    return drawPose;
}

std::span<const Mat4> Animator::SkinMatrices() {
    if (!model) return {};
    const std::span<const Mat4> pose = DrawPose();
    skinMatrices.clear();
    for (const ModelJoint& joint : model->joints) skinMatrices.push_back(pose[joint.node] * joint.inverseBind);
    return skinMatrices;
}

void Animator::PoseForDrawing() {
    for (const Ref<BoneAttachment>& attachment : attachments) {
        if (attachment) attachment->Follow(DrawPose()[attachment->node]);
    }
}

void Animator::PoseAllForDrawing() {
    for (Animator* animator : AppLocal<AnimatorSystem>().animators) {
        if (animator) animator->PoseForDrawing();
    }
}

}  // namespace Engine
