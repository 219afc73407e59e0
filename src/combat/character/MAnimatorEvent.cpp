/*
 * Sends an animator state's marked moments to a listener on the animator's object. Entering the
 * state resets the triggers, updates compare the state's normalised time with their marks, and
 * leaving it sends the exit events. The update check is shared by all three callbacks, so a mark
 * that is already due on entry or still due on exit is not missed.
 */
#include "combat/character/MAnimatorEvent.h"

#include "engine/animation/Animator.h"

namespace MCharacterController {

void MAnimatorEventTriggerData::Describe(Type<MAnimatorEventTriggerData>& type) {
    type.Field("eventName", &MAnimatorEventTriggerData::eventName)
        .Field("dataString", &MAnimatorEventTriggerData::dataString)
        .Field("dataInt", &MAnimatorEventTriggerData::dataInt)
        .Field("dataFloat", &MAnimatorEventTriggerData::dataFloat)
        .Field("dataBool", &MAnimatorEventTriggerData::dataBool);
}

void MAnimatorEventTrigger::Describe(Type<MAnimatorEventTrigger>& type) {
    type.Field("animatorEventType", &MAnimatorEventTrigger::animatorEventType)
        .Field("normalizedTime", &MAnimatorEventTrigger::normalizedTime)
        .Field("mAnimatorEventTriggerData", &MAnimatorEventTrigger::mAnimatorEventTriggerData);
}

void MAnimatorEventTrigger::Init() {
    isActive = false;
    // Each entry into the state counts its loops from zero, whatever the last visit reached.
    loopCount = 0;
}

void MAnimatorEvent::Describe(Type<MAnimatorEvent>& type) {
    type.Base<StateBehaviour>().Field("mAnimatorEventTriggers", &MAnimatorEvent::mAnimatorEventTriggers);
}

void MAnimatorEvent::OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {
    // Looked up on entry until one is found, then kept. The other callbacks rely on it and do
    // nothing while it is null.
    if (!listener) listener = animator.Owner().GetComponent<IMAnimatorEventListener>();
    if (!listener) return;
    for (MAnimatorEventTrigger& trigger : mAnimatorEventTriggers) {
        trigger.Init();
        if (trigger.FiresOn(MAnimatorEventType::Enter)) {
            listener->ExcuteTriggerEnterEvent(state, trigger.mAnimatorEventTriggerData);
        } else {
            // A state entered at 0.7 sends a mark of 50 right here, without waiting for the first
            // update.
            CheckUpdate(trigger, state);
        }
    }
}

void MAnimatorEvent::OnStateUpdate(Animator&, const AnimatorStateInfo& state) {
    if (!listener) return;
    for (MAnimatorEventTrigger& trigger : mAnimatorEventTriggers) CheckUpdate(trigger, state);
}

void MAnimatorEvent::OnStateExit(Animator&, const AnimatorStateInfo& state) {
    if (!listener) return;
    for (MAnimatorEventTrigger& trigger : mAnimatorEventTriggers) {
        if (trigger.FiresOn(MAnimatorEventType::Exit)) {
            listener->ExcuteTriggerExitEvent(state, trigger.mAnimatorEventTriggerData);
        }
        // Gives an update mark a last chance: one at 95 still fires if the last update came at 0.9
        // and the exit comes at 0.97.
        CheckUpdate(trigger, state);
    }
}

void MAnimatorEvent::CheckUpdate(MAnimatorEventTrigger& trigger, const AnimatorStateInfo& state) {
    // The callers pass in triggers of other kinds as well; this test filters them out. They must
    // have checked the listener, which is used below without a test.
    if (!trigger.FiresOn(MAnimatorEventType::Update)) return;
    const auto loops = float(trigger.loopCount);
    // Marks are percentages of one loop, while normalizedTime goes on rising across loops. A mark
    // of 50 is due from 0.5; after it fires, loopCount is 1 and the next is due from 1.5.
    const bool isDue = state.normalizedTime >= trigger.normalizedTime / 100 + loops;
    // Firing needs both an armed mark and a due time, so a mark that has fired stays silent until
    // it is armed again.
    if (!trigger.isActive && isDue) {
        ++trigger.loopCount;
        trigger.isActive = true;
        listener->ExcuteTriggerUpdateEvent(state, trigger.mAnimatorEventTriggerData);
    } else if (!isDue && state.normalizedTime == loops) {
        // Only a step that lands exactly on the end of a loop arms the mark again.
        trigger.isActive = false;
    }
}

}  // namespace MCharacterController
