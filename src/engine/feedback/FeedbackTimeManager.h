#pragma once

#include <vector>

#include "engine/scene/Listed.h"

namespace Engine {

/// Runs the feedbacks' slow motions. They multiply the game's own time scale and never change it.
class FeedbackTimeManager : public Listed<FeedbackTimeManager> {
public:
    /// Empty in a scene that has none, where there is no slow motion.
    static Ref<FeedbackTimeManager> Current();

    /// Runs the game at this share of its speed for real `seconds`. Of several at once, the slowest holds.
    void SlowDown(float speed, float seconds);

    /// Tells of the game's own time scale. At 0 the slow motions wait, until `Unfreeze` or another scale.
    void SetNormalTimeScale(float scale) { isFrozen = scale == 0; }
    void Unfreeze() { isFrozen = false; }
    /// Ends every slow motion, and the freeze.
    void Reset();

protected:
    void OnDisable() override;

private:
    struct SlowMotion {
        float speed;
        float secondsLeft;
        bool hasBegun = false;
    };

    void OnAfterFrame() override;

    std::vector<SlowMotion> running;
    bool isFrozen = false;
};

}  // namespace Engine
