#pragma once

#include <memory>
#include <string>

#include "economy/skills/SkillInfoAsset.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/VideoPlayer.h"

namespace GameFlows::MainFlow::Ui {

/// The little screen on which a menu plays a skill's video.
class SkillVideo {
public:
    static void Describe(Type<SkillVideo>& type);

    /// Plays once the clip has arrived, if the player is shown by then. For a skill without a video, it stops.
    void Show(const GameCores::SkillSys::SkillInfoAsset& skill);
    void Play() { videoPlayer->Play(); }
    /// Blanks the screen, and lets go of the clip and of its render target.
    void Stop();

private:
    void SetTarget(const std::shared_ptr<RenderTexture>& videoRT);

    Ref<VideoPlayer> videoPlayer;
    Ref<UiImage> videoRI;
    /// The property of the clip being shown.
    GameCoreSys::GameFoundation::Property clip;
};

}  // namespace GameFlows::MainFlow::Ui
