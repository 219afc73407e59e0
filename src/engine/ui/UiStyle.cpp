/*
 * Describes the fields of sprites, materials and text styles, and loads them by name from JSON
 * style sheets. The three LoadAsset methods share ReadStyle, which finds the entry, copies the
 * style it is based on, if there is one, and reads the entry's own fields over that copy. A sprite
 * can also come straight from a PNG.
 */
#include "engine/ui/UiStyle.h"

#include "engine/data/Type.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"

namespace Engine {
namespace {

/// Reads the entry of that name from whichever style sheet has it, on top of the one that it is "like".
template <class Style>
std::shared_ptr<Style> ReadStyle(std::string_view section, const std::string& name) {
    // The first sheet that has the name wins, in the order of the list; a sheet without the
    // section is passed over.
    for (const std::string& sheet : Assets::List("styles")) {
        const std::shared_ptr<const Json> document = Assets::Document(sheet);
        const Json* entries = document->Find(section);
        const Json* entry = entries ? entries->Find(name) : nullptr;
        if (!entry) continue;

        auto style = std::make_shared<Style>();
        Reader reader(sheet, Reader::Rules::Content);
        reader.Within(name, [&] {
            // The base is copied by value, so the fields read next do not alter the loaded style,
            // though both still share its texture or font. An entry that is like "body" and sets
            // only a size of 32 keeps the font of "body".
            if (const Json* like = entry->Find("like")) *style = *Assets::Load<Style>(like->AsString());
            TypeOf<Style>().Read(style.get(), *entry, reader, "like");
        });
        return style;
    }
    throw EngineError("no sheet under styles/ has \"{}\" among its {}", name, section);
}

}  // namespace

void UiShadow::Describe(Type<UiShadow>& type) {
    type.Field("color", &UiShadow::color).Field("offset", &UiShadow::offset).Field("blur", &UiShadow::blur);
}

void Sprite::Describe(Type<Sprite>& type) {
    type.Field("texture", &Sprite::texture)
        .Field("slice", &Sprite::slice)
        .Field("color", &Sprite::color)
        .Field("to", &Sprite::to)
        .Field("radius", &Sprite::radius)
        .Field("skew", &Sprite::skew)
        .Field("border", &Sprite::border)
        .Field("borderColor", &Sprite::borderColor)
        .Field("lip", &Sprite::lip)
        .Field("lipColor", &Sprite::lipColor)
        .Field("shadow", &Sprite::shadow);
}

std::shared_ptr<Sprite> Sprite::LoadAsset(const std::string& key) {
    if (!key.ends_with(".png")) return ReadStyle<Sprite>("sprites", key);
    // The other fields keep their defaults, so the picture has no slice, rounding, border or
    // shadow.
    return std::make_shared<Sprite>(Sprite{.texture = Texture::LoadAsset(key)});
}

void UiMaterial::Describe(Type<UiMaterial>& type) {
    type.Field("tint", &UiMaterial::tint).Field("saturation", &UiMaterial::saturation);
}

std::shared_ptr<UiMaterial> UiMaterial::LoadAsset(const std::string& name) {
    return ReadStyle<UiMaterial>("materials", name);
}

void TextStyle::Describe(Type<TextStyle>& type) {
    type.Field("font", &TextStyle::font)
        .Field("size", &TextStyle::size)
        .Field("color", &TextStyle::color)
        .Field("to", &TextStyle::to)
        .Field("capitals", &TextStyle::capitals)
        .Field("tracking", &TextStyle::tracking)
        .Field("outline", &TextStyle::outline)
        .Field("outlineColor", &TextStyle::outlineColor)
        .Field("shadow", &TextStyle::shadow);
}

std::shared_ptr<TextStyle> TextStyle::LoadAsset(const std::string& name) {
    auto style = ReadStyle<TextStyle>("texts", name);
    // Checked only after reading, since the font may come from the base style. UiText dereferences
    // it without a test of its own.
    if (!style->font) throw EngineError("the text style \"{}\" has no font", name);
    return style;
}

}  // namespace Engine
