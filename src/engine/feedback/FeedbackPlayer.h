#pragma once

#include <memory>
#include <vector>

#include "engine/feedback/Feedback.h"

namespace Engine {

/// Plays a list of feedbacks together: all that makes one event felt.
class FeedbackPlayer : public Component {
public:
    static void Describe(Type<FeedbackPlayer>& type);

    /// `Play` does this when nobody has.
    void Initialize();

    /// A player that is disabled or inactive plays nothing.
    void Play() { Begin(std::nullopt, 1); }
    void Play(Vec3 position, float intensity = 1) { Begin(position, intensity); }
    void Stop();
    bool IsPlaying() const;

    std::vector<std::unique_ptr<Feedback>> feedbacks;

protected:
    void OnDisable() override { Stop(); }

private:
    void Begin(std::optional<Vec3> position, float intensity);
    void PlayNow(Feedback& feedback, std::optional<Vec3> position, float intensity);

    bool isInitialized = false;
    /// Unscaled time.
    double playingUntil = 0;
    std::vector<Job> delayed;
};

}  // namespace Engine
