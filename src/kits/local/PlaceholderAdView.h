#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Component.h"

namespace Engine {
class UiImage;
class UiText;
}  // namespace Engine

namespace Kits {

/// A full-screen placeholder ad. Like a real one, it takes the game's focus until it is closed.
class PlaceholderAdView : public Engine::Component {
public:
    static void Describe(Engine::Type<PlaceholderAdView>& type);

    /// The delays are real seconds; an ad without a reward has no `rewardDelay`.
    void Present(const std::string& networkName, float closeDelay, std::optional<float> rewardDelay,
                 std::function<void(bool isRewardEarned)> closed);
    void OnClick_Close();

private:
    void OnFrame() override { Refresh(); }
    void Refresh();
    bool HasRunOut() const;

    Engine::Ref<Engine::UiText> networkText, countdownText, closeText;
    Engine::Ref<Engine::UiImage> progressBar;
    Engine::Ref<Engine::SceneObject> closeButton;

    double startTime = 0;
    float closeDelay = 0, length = 0;
    bool hasReward = false;
    std::function<void(bool)> closed;
};

}  // namespace Kits
