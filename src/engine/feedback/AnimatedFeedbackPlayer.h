#pragma once

#include <string>
#include <vector>

#include "engine/feedback/FeedbackPlayer.h"

namespace Engine {

/// Plays whenever the nearest animator above it raises one of these clip events.
class AnimatedFeedbackPlayer : public FeedbackPlayer {
public:
    static void Describe(Type<AnimatedFeedbackPlayer>& type);

    std::vector<std::string> events;

protected:
    void OnCreate() override;
};

}  // namespace Engine
