/*
 * Gathers the texts that can appear on a screen, from labels in templates and scenes and from the
 * entries under texts/, then checks them in each locale after the first. A text needs a
 * translation if it contains a word, the translation must keep the number of placeholders, and the
 * body font must have its characters.
 */
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "engine/data/Type.h"
#include "engine/ui/Font.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiStyle.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

// A component is known by the member name it stands under, so {"UiText": {"text": "Go"}} yields
// "Go". The search descends through objects only, and the set drops duplicates.
void CollectLabels(const Json& json, std::set<std::string>& labels) {
    if (!json.IsObject()) return;
    for (const auto& [name, value] : json.AsObject()) {
        if (const Json* text = value.Find("text"); text && name == "UiText") labels.insert(text->AsString());
        if (const Json* options = value.Find("options"); options && name == "UiSettingOption_SwitchText") {
            for (const Json& option : options->AsArray()) labels.insert(option.AsString());
        }
        CollectLabels(value, labels);
    }
}

TEST(Translations, EveryWordOnAScreenCanBeReadInEveryLanguage) {
    TestApp app;
    std::set<std::string> texts;
    for (const std::string& key : Assets::List("")) {
        if (key.starts_with("templates/") || key.starts_with("scenes/")) CollectLabels(*Assets::Document(key), texts);
        if (!key.starts_with("texts/")) continue;
        for (const auto& entry : Assets::Document(key)->AsObject()) texts.insert(entry.first);
    }
    ASSERT_THAT(texts, testing::Contains("Loading…"));

    const Font& font = *Assets::Load<TextStyle>("body")->font;
    // Two letters in a row make a word: "OK" needs a translation, "x2" does not.
    const std::regex word("[A-Za-z]{2}");
    for (int locale = 1; locale < std::ssize(Localization::AvailableLocales()); ++locale) {
        Localization::SelectLocale(locale);
        for (const std::string& text : texts) {
            SCOPED_TRACE(Localization::SelectedLocale().code + ": " + text);
            const std::string translation = Localization::Translate(text);
            EXPECT_TRUE(Localization::HasTranslation(text) || !std::regex_search(text, word));
            // Opening braces stand for placeholders: "{0} of {1}" needs two in its translation as
            // well.
            EXPECT_EQ(std::ranges::count(translation, '{'), std::ranges::count(text, '{'));
            for (const char32_t character : DecodeUtf8(translation))
                EXPECT_TRUE(character == U'\n' || font.Has(character));
        }
    }
}

}  // namespace
}  // namespace Engine
