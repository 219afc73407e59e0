/*
 * Draws a translated label. Nothing is cached: each layout translates the text, decodes it,
 * applies capitals and fits it into the box less the padding, so a change of language or style
 * needs no notice.
 */
#include "engine/ui/UiText.h"

#include <algorithm>

#include "engine/data/Type.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UiPainter.h"

namespace Engine {

void UiText::Describe(Type<UiText>& type) {
    type.Field("text", &UiText::text)
        .Field("style", &UiText::style)
        .Field("size", &UiText::size)
        .Field("color", &UiText::color)
        .Field("align", &UiText::align)
        .Field("padding", &UiText::padding)
        .Field("wrap", &UiText::wrap)
        .Field("shrink", &UiText::shrink);
}

void UiText::SetText(std::string newText, std::vector<std::string> newArguments) {
    text = std::move(newText);
    arguments = std::move(newArguments);
}

std::string UiText::ShownText() const {
    return Localization::Translate(text, arguments);
}

float UiText::PreferredWidth() const {
    // Infinity less the padding is still infinity, so nothing wraps or shrinks; the padding is
    // then added back.
    return LayOut(Vec2(INFINITY)).Width() + Padding().x;
}

TextLayout UiText::LayOut(Vec2 box) const {
    const TextStyle look = OwnStyle();
    std::u32string characters = DecodeUtf8(ShownText());
    if (look.capitals) std::ranges::transform(characters, characters.begin(), ToUpper);
    return TextLayout::Fit(characters, *look.font, {size.value_or(look.size), look.tracking, wrap, shrink},
                           box - Padding());
}

void UiText::Draw(UiPainter& painter, Vec2 box) {
    if (text.empty()) return;
    // Moves the centre to that of the padded area: 10 at the left and 30 at the right shift it by
    // 10 - 20 = -10.
    painter.transform.origin = painter.transform.ToScreen(Vec2(padding) - Padding() / 2.0f);
    painter.Draw(LayOut(box), OwnStyle(), box - Padding(), align);
}

TextStyle UiText::OwnStyle() const {
    TextStyle look = style ? *style : *Assets::Load<TextStyle>("body");
    if (color) {
        look.color = *color;
        // Otherwise the style's gradient would still end in its own colour.
        look.to.reset();
    }
    return look;
}

}  // namespace Engine
