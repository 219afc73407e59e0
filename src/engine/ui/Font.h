#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

/// A typeface. Measures are in ems and come from the outlines, so a text wraps the same at every resolution.
class Font {
public:
    struct Bitmap {
        int width = 0;
        int height = 0;
        /// From the pen on the baseline to the bitmap's top left corner, y down.
        int left = 0;
        int top = 0;
        std::vector<uint8_t> coverage;
    };

    /// The key is a content file, or the name of a file in one of the folders that "settings/fonts.json" lists.
    static std::shared_ptr<Font> LoadAsset(const std::string& key);

    /// Throws, naming the file, when it is not a scalable font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    float Advance(char32_t character) const;
    float CapHeight() const { return capHeight; }
    bool Has(char32_t character) const;
    /// Draws a character `size` pixels to the em, fattened on every side by `outline` pixels.
    Bitmap Render(char32_t character, float size, float outline) const;

private:
    struct Face;

    std::unique_ptr<Face> face;
    float capHeight = 0;
    mutable std::unordered_map<char32_t, float> advances;
};

}  // namespace Engine
