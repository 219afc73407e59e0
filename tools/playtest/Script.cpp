/*
 * Reads a script line by line and hands each command to the session, the fight bot, the campaign,
 * the monkey or the checks on the report. Commands signal failure by throwing. RunScript catches
 * that, adds the line's number and text and throws again, so the first failure ends the script.
 */
#include "Script.h"

#include <compare>
#include <iostream>

#include "Campaign.h"
#include "FightBot.h"
#include "GameState.h"
#include "Monkey.h"
#include "engine/core/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiText.h"

namespace Playtest {

namespace {

// "click Play Now" gives "click" and "Play Now". Without a blank the whole text is the first word
// and the rest is empty. Both are views, so the text must outlive them.
std::pair<std::string_view, std::string_view> FirstWordAndRest(std::string_view text) {
    const size_t blank = std::min(text.find_first_of(" \t"), text.size());
    return {text.substr(0, blank), Trimmed(text.substr(blank))};
}

template <class Number>
Number Amount(std::string_view text) {
    const std::optional<Number> number = ParseNumber<Number>(text);
    // Written as a negated range so that NaN, for which every comparison is false, is refused too.
    if (!number || !(*number >= 0 && *number < 1e9)) throw EngineError("\"{}\" is not an amount", text);
    return *number;
}

/// "cash >= 300", "panel == UiMenuHome": a member of the report, a comparison and a value.
void Expect(std::string_view claim) {
    // "cash >= 300" splits into "cash", ">=" and "300".
    const auto [name, rest] = FirstWordAndRest(claim);
    const auto [comparison, wanted] = FirstWordAndRest(rest);
    const Json actual = Report().At(name);
    // Text members compare in alphabetical order, the others as numbers. A wanted number goes
    // through Amount, so it cannot be negative. The order is partial because doubles may be
    // unordered.
    const std::partial_ordering order =
        actual.IsString() ? actual.AsString() <=> wanted : actual.AsDouble() <=> Amount<double>(wanted);
    // All verdicts are worked out and the one asked for is looked up, so a sign that is not in
    // this table, such as "!=", is refused.
    const OrderedMap<std::string_view, bool> verdicts{{"==", std::is_eq(order)},
                                                      {"<", std::is_lt(order)},
                                                      {">", std::is_gt(order)},
                                                      {"<=", std::is_lteq(order)},
                                                      {">=", std::is_gteq(order)}};
    const bool* holds = verdicts.Find(comparison);
    if (!holds) throw EngineError("\"{}\" is no comparison", comparison);
    if (!*holds) throw EngineError("{} is {}", name, actual.ToText());
}

void Read(Session& session, std::string_view text) {
    // The label's whole text has to match, not a part of it. Waits up to 5 s for it.
    const auto isShown = [&] { return std::ranges::count(Scenes::FindAll<UiText>(), text, &UiText::ShownText) > 0; };
    if (!session.RunUntil(isShown, 5)) throw EngineError("no label says that");
}

// Each match returns. A known command whose argument does not fit, such as "focus maybe" or "ad
// now", falls through to the last test and is refused there like an unknown one.
void RunCommand(Session& session, std::string_view command, std::string_view argument, uint64_t seed) {
    if (command == "wait") return session.WaitForPanel(argument);
    if (command == "click") return session.Click(argument);
    if (command == "touch") return session.Touch(argument);
    // "key w+leftShift 2" holds both keys for 2 s. Without a time it passes 0, which Session::Key
    // raises to one frame.
    if (command == "key") {
        const auto [key, seconds] = FirstWordAndRest(argument);
        return session.Key(key, seconds.empty() ? 0 : Amount<double>(seconds));
    }
    if (command == "look") {
        const auto [right, up] = FirstWordAndRest(argument);
        // Unlike Amount it accepts negative numbers, which turn the view the other way.
        const auto pixels = [](std::string_view text) {
            const std::optional<float> number = ParseNumber<float>(text);
            if (!number || std::abs(*number) > 1e5) throw EngineError("\"{}\" is not a number of pixels", text);
            return *number;
        };
        return session.Look({pixels(right), up.empty() ? 0 : pixels(up)});
    }
    if (command == "focus" && (argument == "on" || argument == "off")) return session.SetFocus(argument == "on");
    if (command == "run") return session.Run(Amount<double>(argument));
    if (command == "ad" && argument.empty()) return session.WatchAd();
    // The fewest hit points are discarded here; a script is told only whether the fight came to an
    // end.
    if (command == "fight") return void(FightBot::Fight(session, FightBot::Style::Named(argument)));
    // Running out of time is no failure here, unlike in "fight", and the style is always the
    // default one.
    if (command == "spar") return void(FightBot::Spar(session, {}, Amount<double>(argument)));
    if (command == "campaign") {
        // "campaign 3 casual" wins three levels in the casual style; with no style named, the
        // default plays.
        const auto [levels, style] = FirstWordAndRest(argument);
        return PlayCampaign(session, Amount<int>(levels), FightBot::Style::Named(style));
    }
    if (command == "monkey") return PlayMonkey(session, Amount<double>(argument), seed);
    if (command == "shot" && !argument.empty()) return session.Shot(std::string(argument));
    if (command == "read") return Read(session, argument);
    if (command == "expect") return Expect(argument);
    if (command != "report" || !argument.empty()) throw EngineError("there is no such command");
    std::cout << Report().ToText() << std::endl;
}

}  // namespace

void RunScript(Session& session, std::istream& script, uint64_t seed) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        // Without a "#" the search gives npos and the whole line is kept. No argument can contain
        // a "#", since the rest of the line is cut off there.
        const std::string_view text = Trimmed(std::string_view(line).substr(0, line.find('#')));
        if (text.empty()) continue;
        try {
            const auto [command, argument] = FirstWordAndRest(text);
            RunCommand(session, command, argument, seed);
        } catch (const std::exception& error) {
            // Blank and comment lines are counted as well, so the number is the one that an editor
            // shows.
            throw EngineError("line {}, \"{}\": {}", number, text, error.what());
        }
    }
}

}  // namespace Playtest
