#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace Engine {

struct Locale {
    /// For example "es".
    std::string code;
    /// What its speakers call it.
    std::string nativeName;
};

/// The translations in content/texts. The English text is the key, and one without a translation stands for itself.
namespace Localization {

/// The preference that chooses the locale at the launch. Whoever lets the player choose writes it.
inline constexpr std::string_view preferenceKey = "selected-locale";

/// Never empty; the first is the language that the keys are written in.
std::span<const Locale> AvailableLocales();
int SelectedLocaleIndex();
const Locale& SelectedLocale();
/// An index outside the list throws.
void SelectLocale(int index);
Event<const Locale&>& OnSelectedLocaleChanged();

/// In the selected language.
bool HasTranslation(std::string_view text);
/// Also puts the arguments, each translated too, in the places marked {0}, {1} and so on.
std::string Translate(std::string_view text, std::span<const std::string> arguments = {});

}  // namespace Localization
}  // namespace Engine
