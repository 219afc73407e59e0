#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/TextLayout.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiStyle.h"

namespace Engine {

/// A label. It is given English, and shows that in the selected language, now and after every change of it.
class UiText : public UiGraphic {
public:
    static void Describe(Type<UiText>& type);

    /// As it was given, untranslated.
    const std::string& Text() const { return text; }
    /// The arguments go in the places marked {0}, {1} and so on, after the translation.
    void SetText(std::string newText, std::vector<std::string> newArguments = {});
    /// What the player reads.
    std::string ShownText() const;

    /// The width of its longest line when nothing wraps or shrinks.
    float PreferredWidth() const;
    /// For a rectangle of that size.
    TextLayout LayOut(Vec2 box) const;
    void Draw(UiPainter& painter, Vec2 box) override;

    /// Empty is the style "body".
    std::shared_ptr<TextStyle> style;
    /// These two replace the style's.
    std::optional<float> size;
    std::optional<Color> color;
    UiAnchor align = UiAnchor::Center;
    /// Kept free at the left, top, right and bottom.
    Vec4 padding{0};
    bool wrap = false;
    bool shrink = true;

private:
    TextStyle OwnStyle() const;
    Vec2 Padding() const { return {padding.x + padding.z, padding.y + padding.w}; }

    std::string text;
    std::vector<std::string> arguments;
};

}  // namespace Engine
