/*
 * Plays a skill's clip by way of a render texture that the player writes and the image shows. Each
 * Show first stops the previous clip, then loads the new one asynchronously.
 */
#include "shell/menus/SkillVideo.h"

#include "engine/render/RenderTexture.h"

namespace GameFlows::MainFlow::Ui {

void SkillVideo::Describe(Type<SkillVideo>& type) {
    type.Field("videoPlayer", &SkillVideo::videoPlayer).Field("videoRI", &SkillVideo::videoRI);
}

void SkillVideo::Show(const GameCores::SkillSys::SkillInfoAsset& skill) {
    Stop();
    if (!skill.TryGetProperties("Video", clip)) return;

    const PixelSize videoSize{455, 256};
    const auto videoRT = std::make_shared<RenderTexture>(videoSize);
    SetTarget(videoRT);
    clip.LoadAsync<VideoClip>(*videoPlayer, [player = videoPlayer, videoRT](std::shared_ptr<VideoClip> loaded) {
        // Each Show makes its own texture, so a clip that arrives after a later Show or Stop finds
        // another target and is dropped.
        const bool isStillWanted = player->targetTexture == videoRT;
        if (!isStillWanted) return;
        player->SetClip(std::move(loaded));
        player->Play();
    });
}

void SkillVideo::Stop() {
    videoPlayer->SetClip(nullptr);
    SetTarget(nullptr);
    // Empties the field before releasing, so that a second Stop does not release the same clip
    // twice.
    std::exchange(clip, {}).ReleaseAsset();
}

void SkillVideo::SetTarget(const std::shared_ptr<RenderTexture>& videoRT) {
    videoPlayer->targetTexture = videoRT;
    videoRI->texture = videoRT;
    videoRI->SetEnabled(videoRT != nullptr);
}

}  // namespace GameFlows::MainFlow::Ui
