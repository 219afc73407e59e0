#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/ui/UiTween.h"

namespace Engine {

/// A state machine for its object's rectangle, with a state for each trigger that any other state can enter.
class UiAnimator : public Component {
public:
    static void Describe(Type<UiAnimator>& type);

    /// Enters that state from its start. A trigger without a state ends in the next frame.
    void SetTrigger(std::string_view trigger);
    /// Leaves that state, if it is playing, without reporting its end.
    void ResetTrigger(std::string_view trigger);

    OrderedMap<std::string, UiMotion> states;
    Event<const std::string&> onStateEnd;

protected:
    void OnDisable() override;

private:
    void OnFrame() override;
    void Show(const UiPose& pose) const;

    /// Empty when none is playing.
    std::string state;
    UiMotion motion;
    float elapsed = 0;
};

}  // namespace Engine
