#pragma once

#include <optional>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace Engine {

/// One playing of a `FeedbackPlayer`.
struct FeedbackCue {
    /// The player's object.
    SceneObject& source;
    /// Where it happened, when the caller said so.
    std::optional<Vec3> position;
    /// 1 is as the content has it.
    float intensity = 1;

    Vec3 Place() const { return position.value_or(source.Position()); }
};

/// One thing that a `FeedbackPlayer` does. A new kind derives from this, names it with `Base<Feedback>()` and is
/// added to the type registry. It must not draw on the game's `Random`.
class Feedback {
public:
    static void Describe(Type<Feedback>& type) { type.Field("delay", &Feedback::delay); }
    virtual ~Feedback() = default;

    /// Once, before the first `Play`.
    virtual void Initialize(SceneObject& /*source*/) {}
    virtual void Play(const FeedbackCue& cue) = 0;
    /// Cuts short what `Play` began, where that makes sense.
    virtual void Stop() {}
    /// Real seconds for which the player counts as playing after `Play`.
    virtual float Duration() const { return 0; }

    /// Scaled seconds after the player starts.
    float delay = 0;
};

}  // namespace Engine
