#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {

class RenderTexture;

/// An animated WebP file. It stays compressed, and each player decodes it for itself.
struct VideoClip {
    static std::shared_ptr<VideoClip> LoadAsset(const std::string& key);
    /// Throws an error that starts with `file` when the bytes are no WebP.
    static std::shared_ptr<VideoClip> FromWebP(std::string bytes, std::string_view file);

    std::string bytes;
};

/// Paints a clip into a render texture, on unscaled time. Disabling it stops it.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;
    static void Describe(Type<VideoPlayer>& type);

    const std::shared_ptr<VideoClip>& Clip() const { return clip; }
    /// Stops the clip that is playing.
    void SetClip(std::shared_ptr<VideoClip> newClip);

    /// Starts from the first picture. Does nothing without a clip, while playing, or while not active and enabled.
    void Play();
    void Stop();
    bool IsPlaying() const { return playback != nullptr; }

    std::shared_ptr<RenderTexture> targetTexture;
    bool loop = true;

protected:
    void OnDisable() override { Stop(); }

private:
    struct Playback;

    void OnFrame() override;
    void ShowDuePicture();

    std::shared_ptr<VideoClip> clip;
    std::unique_ptr<Playback> playback;
};

}  // namespace Engine
