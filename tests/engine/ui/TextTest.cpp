/*
 * Checks text from its bytes to its lines: decoding, fitting into a box, and translation. The last
 * two tests follow a locale from the files that define it, through selection and the notice of a
 * change, to the label and to the preference read at the next launch. Expected widths are measured
 * with the loaded font, not written as numbers.
 */
#include <gmock/gmock.h>

#include "engine/data/Type.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Font.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UiText.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

TEST(Text, MalformedUtf8IsReplacedWithoutLosingWhatFollows) {
    EXPECT_EQ(DecodeUtf8("añЯ…\xF0\x9F\x95\xB8"), U"añЯ…\U0001F578");
    // A stray continuation byte, a sequence cut short, an impossible byte and a lead byte at the
    // end each give one U+FFFD. The letter z also ends the hex escape before it; a letter from a
    // to f would be read as part of it.
    EXPECT_EQ(DecodeUtf8("\x80z\xE2\x80z\xFF\xD0"), U"\uFFFDz\uFFFDz\uFFFD\uFFFD");
}

TEST(Text, WrapsAtBlanksAndShrinksOnlyAsFarAsItMust) {
    TestApp app;
    const Font& font = *Assets::Load<TextStyle>("body")->font;
    const std::u32string text = U"один два три\n\nfour";
    const float twoWords = TextLayout::Fit(U"один два", font, {20}, Vec2(1000)).Width();

    const TextLayout wrapped = TextLayout::Fit(text, font, {.fontSize = 20, .wrap = true}, {twoWords, 1000});
    std::u32string lines;
    for (const TextLayout::Line& line : wrapped.lines) lines += line.text + U"|";
    // The blank at the break is dropped, while the empty line between the two newlines stays.
    EXPECT_EQ(lines, U"один два|три||four|");
    EXPECT_EQ(wrapped.fontSize, 20);

    const TextLayout shrunk = TextLayout::Fit(text, font, {20}, {twoWords, 1000});
    EXPECT_EQ(shrunk.lines.size(), 3u);
    // Without wrapping the longest line has three words and must shrink to the width of two. The
    // lower bound catches shrinking further than needed.
    EXPECT_THAT(shrunk.Width() / twoWords, testing::AllOf(testing::Gt(0.9), testing::Le(1.001)));
    // A box without room still gets a size: shrinking stops at a fixed share of the size asked
    // for.
    EXPECT_GE(TextLayout::Fit(text, font, {20}, {0, 0}).fontSize, 20 * TextLayout::smallestShare);
}

TEST(Text, ANewLanguageMayComeInAFileOfItsOwn) {
    TestApp app;
    Host::Current().contentFolder = app.DataFolder();
    Files::Write(app.DataFolder() / "settings/locales.json", R"({"en": "English", "es": "Español", "pl": "Polski"})");
    Files::Write(app.DataFolder() / "texts/menus.json", R"({"Exit": {"es": "Salir"}})");
    Files::Write(app.DataFolder() / "texts/pl.json", R"({"Exit": {"pl": "Wyjdź"}})");
    // Not JSON, so loading the folder must pass it over.
    Files::Write(app.DataFolder() / "texts/.pl.json.swp", "an editor's own");
    // Locales are numbered in the order of the file, from 0. Both files translate the same key, so
    // their entries have to be merged.
    for (const auto& [index, translation] : {std::pair(1, "Salir"), {2, "Wyjdź"}}) {
        Localization::SelectLocale(index);
        EXPECT_EQ(Localization::Translate("Exit"), translation);
    }
    EXPECT_EQ(ToUpper(U'ź'), U'Ź');
}

TEST(Text, ALabelFollowsTheLanguageWhichThePreferenceRestores) {
    TestApp app;
    UiText& label = app.Spawn(R"({"UiText": {"style": "button"}})").Require<UiText>();
    label.SetText("{1} {0} {2}", {"7", "Jump"});
    std::string notices;
    Localization::OnSelectedLocaleChanged().Add([&](const Locale& locale) { notices += locale.code; });
    EXPECT_EQ(label.ShownText(), "Jump 7 {2}");
    // Selecting the current locale again sends no second notice, so `notices` holds "ru" once.
    for (const int index : {2, 2}) Localization::SelectLocale(index);
    // The argument is translated too, and this style draws capitals. {2} has no argument and stays
    // as it is.
    EXPECT_EQ(label.LayOut(Vec2(1000)).lines[0].text, U"ПРЫЖОК 7 {2}");
    EXPECT_EQ(notices, "ru");
    EXPECT_THROW(Localization::SelectLocale(std::ssize(Localization::AvailableLocales())), EngineError);

    // A stored code that no locale has falls back to English.
    for (const auto& [stored, selected] : {std::pair("es", "es"), {"xx", "en"}}) {
        Preferences::SetString("selected-locale", stored);
        app.Relaunch();
        EXPECT_EQ(Localization::SelectedLocale().code, selected);
    }
}

}  // namespace
}  // namespace Engine
