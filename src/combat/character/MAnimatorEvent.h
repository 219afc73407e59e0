#pragma once

#include <string>
#include <vector>

#include "engine/animation/StateBehaviour.h"
#include "framework/core/Prelude.h"

namespace MCharacterController {

enum class MAnimatorEventType { Enter = 2, Update = 4, Exit = 8, All = 14 };

struct MAnimatorEventTriggerData {
    static void Describe(Type<MAnimatorEventTriggerData>& type);

    std::string eventName;
    std::string dataString;
    int dataInt = 0;
    float dataFloat = 0;
    bool dataBool = false;
};

/// A named mark on an animator state: at its entry, at a point in it, at its exit, or at all three.
struct MAnimatorEventTrigger {
    static void Describe(Type<MAnimatorEventTrigger>& type);

    void Init();
    bool FiresOn(MAnimatorEventType moment) const { return (int(animatorEventType) & int(moment)) != 0; }

    MAnimatorEventType animatorEventType = MAnimatorEventType::Update;
    /// The point of an `Update` mark, in percent of the state.
    float normalizedTime = 0;
    MAnimatorEventTriggerData mAnimatorEventTriggerData;

    /// It has fired and is not yet armed again.
    bool isActive = false;
    int loopCount = 0;
};

class IMAnimatorEventListener {
public:
    virtual void ExcuteTriggerEnterEvent(const AnimatorStateInfo& state, const MAnimatorEventTriggerData& data) = 0;
    virtual void ExcuteTriggerExitEvent(const AnimatorStateInfo& state, const MAnimatorEventTriggerData& data) = 0;
    virtual void ExcuteTriggerUpdateEvent(const AnimatorStateInfo& state, const MAnimatorEventTriggerData& data) = 0;

protected:
    ~IMAnimatorEventListener() = default;
};

/// Reports a state's marks to the listener on the animator's object, if there is one.
class MAnimatorEvent : public StateBehaviour {
public:
    static void Describe(Type<MAnimatorEvent>& type);
    std::unique_ptr<StateBehaviour> Clone() const override { return std::make_unique<MAnimatorEvent>(*this); }

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;

    std::vector<MAnimatorEventTrigger> mAnimatorEventTriggers;

private:
    void CheckUpdate(MAnimatorEventTrigger& trigger, const AnimatorStateInfo& state);

    Ref<IMAnimatorEventListener> listener;
};

}  // namespace MCharacterController
