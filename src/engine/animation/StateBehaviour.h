#pragma once

#include <memory>

namespace Engine {

class Animator;

struct AnimatorStateInfo {
    /// `AnimatorHash` of the state's name.
    int nameHash = 0;
    /// Plays since the state was entered: 2.5 is half-way through the third. It keeps growing when a clip has ended.
    float normalizedTime = 0;
};

/// Code that content places on an animator state. Every animator works on its own copy.
///
/// A state is left as the cross-fade out of it begins, so its exit always comes before the next entry, also when the
/// state restarts itself.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual std::unique_ptr<StateBehaviour> Clone() const = 0;

    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
    /// Every step, that of the entry included.
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}
};

}  // namespace Engine
