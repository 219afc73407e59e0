/*
 * Wraps FreeType to measure and draw single characters. Measuring works in unscaled font units, so
 * it does not depend on the size that `Render` last set. Both load into the face's one glyph slot,
 * so a measurement must be used before the next load. Advances are cached on first use.
 */
#include "engine/ui/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftstroke.h>

#include "engine/assets/Assets.h"
#include "engine/core/EngineError.h"
#include "engine/data/Json.h"
#include "engine/platform/Files.h"

namespace Engine {
namespace {

/// In ems. The heaviest faces have blanks so thin that an outline closes them.
constexpr float narrowestBlank = 0.27f;

/// FreeType counts in 64ths of a pixel.
FT_F26Dot6 ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

}  // namespace

struct Font::Face {
    ~Face() {
        // The stroker belongs to the library, so it goes first. Closing the library also discards
        // the face, which needs no call of its own.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    const FT_Glyph_Metrics& Measure(char32_t character) const {
        FT_Load_Char(handle, character, FT_LOAD_NO_SCALE);
        return handle->glyph->metrics;
    }
    float ToEms(FT_Pos units) const { return static_cast<float>(units) / handle->units_per_EM; }

    FT_Library library = nullptr;
    FT_Face handle = nullptr;
    FT_Stroker stroker = nullptr;
};

std::shared_ptr<Font> Font::LoadAsset(const std::string& key) {
    // A content file takes precedence, and after it the first listed folder that has the file.
    if (const auto file = Assets::Find(key)) return std::make_shared<Font>(*file);
    const auto settings = Assets::Document("settings/fonts");
    for (const Json& folder : settings->At("folders").AsArray()) {
        const std::filesystem::path file = std::filesystem::path(folder.AsString()) / key;
        if (Files::Exists(file)) return std::make_shared<Font>(file);
    }
    throw EngineError("{}: no such font; install the package {}", key, settings->At("package").AsString());
}

Font::Font(const std::filesystem::path& file) : face(std::make_unique<Face>()) {
    // Each step needs the one before it, and the chain stops at the first failure. The throw then
    // destroys `face`, which closes whatever was opened.
    if (FT_Init_FreeType(&face->library) || FT_New_Face(face->library, file.c_str(), 0, &face->handle) ||
        !FT_IS_SCALABLE(face->handle) || FT_Stroker_New(face->library, &face->stroker)) {
        throw EngineError("{}: cannot be read as a font", file.string());
    }
    // The top of an H above the baseline: 1434 units at 2048 to the em give about 0.7.
    capHeight = face->ToEms(face->Measure(U'H').horiBearingY);
}

Font::~Font() = default;

float Font::Advance(char32_t character) const {
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        entry->second = face->ToEms(face->Measure(character).horiAdvance);
        // A blank of 0.22 em is widened to 0.27, while a wider one keeps its width.
        if (character == U' ') entry->second = std::max(entry->second, narrowestBlank);
    }
    return entry->second;
}

bool Font::Has(char32_t character) const {
    return FT_Get_Char_Index(face->handle, character) != 0;
}

Font::Bitmap Font::Render(char32_t character, float size, float outline) const {
    FT_Glyph glyph = nullptr;
    // At 72 dots per inch a point is a pixel, so 24.5 pixels are passed as 1568. A failure yields
    // an empty bitmap.
    if (FT_Set_Char_Size(face->handle, 0, ToFixed(size), 72, 72) ||
        FT_Load_Char(face->handle, character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face->handle->glyph, &glyph)) {
        return {};
    }
    if (outline > 0) {
        FT_Stroker_Set(face->stroker, ToFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // With `true`, the stroked glyph replaces the old one, which is freed. The conversion
        // below does the same, so the last call frees whichever is left.
        FT_Glyph_Stroke(&glyph, face->stroker, true);
    }

    Bitmap bitmap;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        // FreeType measures `top` upwards from the baseline, hence the minus for y down.
        bitmap = {static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows), drawn.left, -drawn.top};
        for (int y = 0; y < bitmap.height; ++y) {
            // The pitch can exceed the width, so rows are copied singly to leave out the padding.
            const uint8_t* row = drawn.bitmap.buffer + static_cast<ptrdiff_t>(y) * drawn.bitmap.pitch;
            bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
        }
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

}  // namespace Engine
