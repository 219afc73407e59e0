/*
 * Decodes an animated WebP picture by picture against a clock of its own and shows each in the
 * target texture. Play opens a decoder and shows the first picture; OnFrame advances the clock and
 * fetches the next when the current one has run out. All state of a run lives in Playback, so
 * dropping that is all it takes to stop.
 */
#include "engine/ui/VideoPlayer.h"

#include <cstring>

#include <webp/demux.h>

#include "engine/data/Type.h"
#include "engine/render/RenderTexture.h"

namespace Engine {
namespace {

using Decoder = std::unique_ptr<WebPAnimDecoder, decltype(&WebPAnimDecoderDelete)>;

/// Null for what is no WebP. The decoder goes on reading from `bytes`.
Decoder OpenDecoder(std::string_view bytes) {
    const WebPData data{reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
    return {WebPAnimDecoderNew(&data, nullptr), WebPAnimDecoderDelete};
}

}  // namespace

std::shared_ptr<VideoClip> VideoClip::LoadAsset(const std::string& key) {
    return FromWebP(Assets::Bytes(key), key);
}

std::shared_ptr<VideoClip> VideoClip::FromWebP(std::string bytes, std::string_view file) {
    // This decoder only tests the bytes and is gone before they are moved, since it reads from
    // them.
    if (!OpenDecoder(bytes)) throw EngineError("{}: not a WebP video", file);
    return std::make_shared<VideoClip>(VideoClip{std::move(bytes)});
}

struct VideoPlayer::Playback {
    Decoder decoder;
    Image picture;
    double milliseconds = 0;
    /// When the picture that is showing gives way to the next.
    int pictureEnd = 0;
};

VideoPlayer::VideoPlayer() = default;
// Defined here because the unique_ptr needs the complete Playback to delete it.
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
    type.Field("clip", &VideoPlayer::clip).Field("loop", &VideoPlayer::loop);
}

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> newClip) {
    // Comes first, because the running decoder reads from the old clip's bytes, which may be freed
    // with it.
    Stop();
    clip = std::move(newClip);
}

void VideoPlayer::Play() {
    if (!clip || IsPlaying() || !IsActiveAndEnabled()) return;
    Decoder decoder = OpenDecoder(clip->bytes);
    WebPAnimInfo info{};
    if (!WebPAnimDecoderGetInfo(decoder.get(), &info)) return;
    playback = std::make_unique<Playback>(
        Playback{std::move(decoder), Image(PixelSize(info.canvas_width, info.canvas_height))});
    ShowDuePicture();
}

void VideoPlayer::Stop() {
    playback.reset();
}

void VideoPlayer::OnFrame() {
    if (!playback) return;
    // Each picture builds on the one before, so catching up after a stall would only cause another.
    playback->milliseconds += 1000 * std::min<double>(Time::UnscaledDelta(), Time::longestFrame);
    if (playback->milliseconds < playback->pictureEnd) return;
    if (!WebPAnimDecoderHasMoreFrames(playback->decoder.get())) {
        if (!loop) return Stop();
        WebPAnimDecoderReset(playback->decoder.get());
        // The decoder's timestamps start again from zero. Keeping the remainder holds the rhythm:
        // at 2010 ms in a clip of 2000 the new round starts at 10.
        playback->milliseconds -= playback->pictureEnd;
    }
    ShowDuePicture();
}

void VideoPlayer::ShowDuePicture() {
    WebPAnimDecoder* decoder = playback->decoder.get();
    uint8_t* pixels = nullptr;
    // Decodes past pictures that are already over: at 100 ms, with ends at 40, 80 and 120, the
    // third is shown. The last picture is shown even if it is late.
    do {
        if (!WebPAnimDecoderGetNext(decoder, &pixels, &playback->pictureEnd)) {
            Log::Error("{}: the video is damaged", Owner().Path());
            return Stop();
        }
    } while (playback->pictureEnd <= playback->milliseconds && WebPAnimDecoderHasMoreFrames(decoder));

    Image& picture = playback->picture;
    // The pixels belong to the decoder and last only until its next call, so they are copied.
    std::memcpy(picture.pixels.data(), pixels, picture.pixels.size() * sizeof(Image::Pixel));
    if (targetTexture) targetTexture->Show(picture);
}

}  // namespace Engine
