/*
 * Keeps the languages and the translation tables in one AppLocal State, which the public functions
 * read. Building it reads the locale list, picks the preferred entry and then gathers the texts.
 * Lookups go by the locale selected at the time of the call, so strings handed out earlier stay in
 * the old language until whoever listens to the change event translates them again.
 */
#include "engine/ui/Localization.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/AppLocal.h"
#include "engine/data/Type.h"
#include "engine/platform/Preferences.h"

namespace Engine::Localization {
namespace {

using ByLocale = std::map<std::string, std::string>;

template <class T>
T ReadFile(const std::string& key) {
    T value;
    FromJson(value, *Assets::Document(key), key, Reader::Rules::Content);
    return value;
}

struct State {
    State() {
        const std::string chosen = Preferences::GetString(preferenceKey);
        for (const auto& [code, name] : ReadFile<OrderedMap<std::string, std::string>>("settings/locales.json")) {
            // The size before the push is the index this locale is about to get. A preference that
            // matches no code leaves `selected` at 0, the first in the file.
            if (code == chosen) selected = static_cast<int>(locales.size());
            locales.push_back({code, name});
        }
        if (locales.empty()) throw EngineError("settings/locales.json lists no language");
        for (const std::string& table : Assets::List("texts")) {
            // `merge` keeps the entries already there, so if two tables translate a text for the
            // same locale, the one listed first wins.
            for (auto& [text, entry] : ReadFile<std::map<std::string, ByLocale>>(table))
                translations[text].merge(entry);
        }
    }

    /// Null when the text has none in the selected language.
    const std::string* Find(std::string_view text) const {
        const auto entry = translations.find(text);
        if (entry == translations.end()) return nullptr;
        const auto translation = entry->second.find(locales[selected].code);
        return translation == entry->second.end() ? nullptr : &translation->second;
    }

    std::vector<Locale> locales;
    int selected = 0;
    // The transparent comparison lets Find search by string_view without building a string.
    std::map<std::string, ByLocale, std::less<>> translations;
    Event<const Locale&> changed;
};

/// "{0}", or "{0:00}" for a number with at least that many digits.
struct Mark {
    size_t argument, digits, length;
};

// In "{0:00}" the search from 3 stops at 5, which gives 5 - 3 = 2 digits and a length of 6. The
// argument is a single character, so "{10}" is no mark. The caller must compare the argument with
// its own count, because a character that is no digit passes here too.
std::optional<Mark> MarkAt(std::string_view text) {
    if (text.size() < 3 || text[0] != '{') return std::nullopt;
    const size_t end = text[2] == ':' ? text.find_first_not_of('0', 3) : 2;
    if (end >= text.size() || text[end] != '}') return std::nullopt;
    return Mark{static_cast<size_t>(text[1] - '0'), end > 2 ? end - 3 : 0, end + 1};
}

}  // namespace

std::span<const Locale> AvailableLocales() {
    return AppLocal<State>().locales;
}

int SelectedLocaleIndex() {
    return AppLocal<State>().selected;
}

const Locale& SelectedLocale() {
    return AvailableLocales()[SelectedLocaleIndex()];
}

void SelectLocale(int index) {
    State& state = AppLocal<State>();
    if (index < 0 || index >= std::ssize(state.locales)) throw EngineError("there is no locale number {}", index);
    // The index is stored before the event goes out, so a listener that translates already gets
    // the new language. Selecting the current locale raises nothing.
    if (std::exchange(state.selected, index) != index) state.changed.Raise(state.locales[index]);
}

Event<const Locale&>& OnSelectedLocaleChanged() {
    return AppLocal<State>().changed;
}

bool HasTranslation(std::string_view text) {
    return AppLocal<State>().Find(text) != nullptr;
}

std::string Translate(std::string_view text, std::span<const std::string> arguments) {
    if (const std::string* translation = AppLocal<State>().Find(text)) text = *translation;
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        const std::optional<Mark> mark = MarkAt(text.substr(i));
        if (mark && mark->argument < arguments.size()) {
            // The argument is translated without arguments of its own, so marks inside it stay
            // plain text. With two digits "7" becomes "07". A mark without a matching argument is
            // copied as it stands.
            result += fmt::format("{:0>{}}", Translate(arguments[mark->argument]), mark->digits);
            i += mark->length - 1;
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace Engine::Localization
