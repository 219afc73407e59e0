/*
 * Wraps libwebp's animation encoder. The constructor creates it for a fixed size, each Add encodes
 * a picture at the time reached so far and moves that time on, and Save closes the sequence and
 * writes it out, so it belongs after the last Add.
 */
#include "VideoWriter.h"

#include <fstream>

#include <webp/encode.h>
#include <webp/mux.h>

#include "engine/core/EngineError.h"

namespace Film {

using namespace Engine;

namespace {

WebPAnimEncoder* NewEncoder(PixelSize size) {
    WebPAnimEncoderOptions options;
    if (!WebPAnimEncoderOptionsInit(&options)) return nullptr;
    // Small changes are left out between two whole pictures, so without these a slow fade would leave a stain.
    options.kmin = 7;
    options.kmax = 8;
    return WebPAnimEncoderNew(size.x, size.y, &options);
}

}  // namespace

VideoWriter::VideoWriter(PixelSize size, float quality)
    : size(size), quality(quality), encoder(NewEncoder(size), WebPAnimEncoderDelete) {
    // NewEncoder reports failure as null, for instance for a size the library does not accept.
    if (!encoder) throw EngineError("no video can be {}x{}", size.x, size.y);
}

void VideoWriter::Add(const Image& image, double seconds) {
    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigPreset(&config, WEBP_PRESET_DRAWING, quality) || !WebPPictureInit(&picture))
        throw EngineError("the WebP library is of another version");
    // The import fills the buffer this flag selects, and needs the picture's size, so all three
    // are set first.
    picture.use_argb = true;
    picture.width = image.size.x;
    picture.height = image.size.y;

    // The first step that fails skips the rest. The picture is freed either way, before the
    // exception is thrown.
    const bool isAdded =
        WebPPictureImportRGBX(&picture, &image.pixels.front().x, image.size.x * sizeof(Image::Pixel)) &&
        WebPPictureRescale(&picture, size.x, size.y) &&
        WebPAnimEncoderAdd(encoder.get(), &picture, int(milliseconds), &config);
    WebPPictureFree(&picture);
    if (!isAdded) throw EngineError("a picture could not be encoded");
    // The sum stays fractional and is cut to whole milliseconds only when passed on, so the error
    // of one picture does not add to that of the next.
    milliseconds += seconds * 1000;
}

void VideoWriter::Save(const std::filesystem::path& file) {
    WebPData data{};
    // A null picture marks the end, which gives the last one its duration.
    if (!WebPAnimEncoderAdd(encoder.get(), nullptr, int(milliseconds), nullptr) ||
        !WebPAnimEncoderAssemble(encoder.get(), &data))
        throw EngineError("{}: {}", file.string(), WebPAnimEncoderGetError(encoder.get()));

    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.bytes), std::streamsize(data.size));
    WebPDataClear(&data);
    // Failure to open the file also shows up here, since the stream stays in its failed state.
    if (!out.flush()) throw EngineError("{} cannot be written", file.string());
}

}  // namespace Film
