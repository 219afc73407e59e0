#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

// The looks that images and texts are drawn with (docs/canvas.md). Lengths are in canvas units.
namespace Engine {

class Font;
class Texture;
template <class T>
class Type;

/// How a sprite that is drawn in part grows: from the left, from the bottom, or clockwise from twelve o'clock.
enum class UiFillMethod { Right, Up, Radial };

struct UiShadow {
    static void Describe(Type<UiShadow>& type);

    Color color{0, 0, 0, 0};
    Vec2 offset{0};
    /// The width of the fading edge. Texts have hard shadows.
    float blur = 0;
};

/// A picture, or a rounded shape that is drawn from numbers and so stays sharp at any size.
struct Sprite {
    static void Describe(Type<Sprite>& type);
    /// The key is a PNG file or the name of a sprite in the style sheet.
    static std::shared_ptr<Sprite> LoadAsset(const std::string& key);

    /// Keeps its proportions unless it is sliced.
    std::shared_ptr<Texture> texture;
    /// Pixels along each edge of the texture that are not stretched.
    float slice = 0;
    Color color;
    /// The colour at the bottom, for a gradient.
    std::optional<Color> to;
    /// Limited to half the shorter side, so a large one makes a circle or a pill.
    float radius = 0;
    /// How far the top leans to the right, per unit of height.
    float skew = 0;
    float border = 0;
    Color borderColor;
    /// The thickness of a side that shows below the face, like that of a key.
    float lip = 0;
    Color lipColor{0, 0, 0, 1};
    UiShadow shadow;
};

/// Changes the colours of whatever is drawn with it.
struct UiMaterial {
    static void Describe(Type<UiMaterial>& type);
    static std::shared_ptr<UiMaterial> LoadAsset(const std::string& name);

    UiMaterial operator*(const UiMaterial& other) const { return {tint * other.tint, saturation * other.saturation}; }

    Color tint;
    float saturation = 1;
};

struct TextStyle {
    static void Describe(Type<TextStyle>& type);
    static std::shared_ptr<TextStyle> LoadAsset(const std::string& name);

    std::shared_ptr<Font> font;
    float size = 24;
    Color color;
    /// The colour at the baseline, for a gradient.
    std::optional<Color> to;
    bool capitals = false;
    /// Added after each character, in ems.
    float tracking = 0;
    /// At the style's own size; it and the shadow grow and shrink with the type.
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    UiShadow shadow;
};

}  // namespace Engine
