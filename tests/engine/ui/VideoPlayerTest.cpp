/*
 * Encodes a tiny animated WebP in memory and plays it into a render texture, reading back one
 * pixel to tell which picture is shown. Each picture has its own red, so timing, looping and the
 * end can be checked by that number.
 */
#include <gmock/gmock.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include "engine/render/RenderTexture.h"
#include "engine/ui/VideoPlayer.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

/// Three pictures of a tenth of a second, whose reds are 0, 100 and 200.
std::shared_ptr<VideoClip> MakeClip() {
    WebPAnimEncoder* encoder = WebPAnimEncoderNew(4, 4, nullptr);
    for (int i = 0; i < 3; ++i) {
        const Image image({4, 4}, Image::Pixel(100 * i, 0, 0, 255));
        WebPPicture picture;
        WebPPictureInit(&picture);
        picture.width = picture.height = 4;
        // Keeps the pixels as ARGB instead of YUV, so that the reds can be compared exactly.
        picture.use_argb = 1;
        WebPPictureImportRGBA(&picture, &image.pixels[0].r, 16);
        WebPAnimEncoderAdd(encoder, &picture, 100 * i, nullptr);
        WebPPictureFree(&picture);
    }
    // An empty picture marks the end: it gives the last one its tenth of a second.
    WebPAnimEncoderAdd(encoder, nullptr, 300, nullptr);
    WebPData data{};
    WebPAnimEncoderAssemble(encoder, &data);
    auto clip = VideoClip::FromWebP({data.bytes, data.bytes + data.size}, "test");
    WebPDataClear(&data);
    WebPAnimEncoderDelete(encoder);
    return clip;
}

TEST(VideoPlayer, KeepsTimeWhilePausedLoopsAndEnds) {
    TestApp app;
    Time::SetScale(0);
    VideoPlayer& player = SceneObject::Create("Video").AddComponent<VideoPlayer>();
    player.targetTexture = std::make_shared<RenderTexture>(PixelSize(8, 8));
    player.SetClip(MakeClip());
    player.Play();
    // Puts the samples in the middle of each picture. Six frames are a tenth of a second, so they
    // fall at 0.05, 0.15, 0.25 and, after the loop, at 0.05 and 0.15 again.
    app.Run(0.05);
    for (const int red : {0, 100, 200, 0, 100}) {
        EXPECT_EQ(player.targetTexture->Pixels().At(7, 7).r, red);
        app.Frames(6);
    }
    player.loop = false;
    app.Run(0.2);
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace Engine
