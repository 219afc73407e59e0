/*
 * Turns the text of a track into a Phrase, a flat list of notes timed in beats. ReadPhrase hands
 * "notes" straight to ReadPattern, or goes through "play" word by word, reads the pattern each
 * word names and appends shifted copies of its notes. ReadPattern moves on by one fixed step per
 * word and leaves the pitches to KeyOf. Malformed text is reported through the Source it came
 * from.
 */
#include "bake/sound/Notation.h"

#include <regex>
#include <sstream>

namespace Bake {

namespace {

constexpr float beatsInBar = 4;

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

int KeyOf(const std::string& name, const Source& place) {
    static const std::regex form("([A-G])([#b]?)([0-8])");
    std::smatch parts;
    if (!std::regex_match(name, parts, form)) place.Fail(fmt::format("\"{}\" is not a note", name));
    // The spaces stand for the black keys, so the position found is the number of semitones above
    // C. A4 gives 9 - 9 + 0 = 0, and Bb3 gives 11 - 9 - 1 - 12 = -11.
    const int aboveC = static_cast<int>(std::string_view("C D EF G A B").find(parts.str(1)));
    return aboveC - 9 + (parts[2] == "#") - (parts[2] == "b") + 12 * (std::stoi(parts[3]) - 4);
}

/// A text, or a list of them of which each ends as if with a bar line.
Phrase ReadPattern(const Source& pattern, float step) {
    Phrase phrase;
    size_t firstHeld = 0;
    for (const Source& line : pattern.Items()) {
        for (const std::string& word : Split(line.Text() + (pattern.IsList() ? " |" : ""), ' ')) {
            if (word == "|") {
                // Steps such as a third of a beat add up with rounding errors, hence the
                // tolerance.
                if (std::abs(std::remainder(phrase.length, beatsInBar)) > 1e-3f)
                    line.Fail("a bar is not four beats long");
                continue;
            }
            // Every word but "-" lets go of the notes before it. A "." adds none, so the span
            // below is empty and a "-" after it only lengthens the rest.
            if (word != "-") firstHeld = phrase.notes.size();
            if (word == "x" || word == "o") {
                phrase.notes.push_back({.start = phrase.length, .strength = word == "x" ? 1 : 0.4f});
            } else if (word != "-" && word != ".") {
                for (const std::string& name : Split(word, '+'))
                    phrase.notes.push_back({.start = phrase.length, .key = KeyOf(name, line)});
            }
            for (Note& held : std::span(phrase.notes).subspan(firstHeld)) held.length += step;
            phrase.length += step;
        }
    }
    return phrase;
}

}  // namespace

Phrase ReadPhrase(const Source& track) {
    const float step = track.Number("step", 0.25f);
    if (step <= 0) track["step"].Fail("expected a number above 0");
    if (track.Has("notes")) return ReadPattern(track["notes"], step);
    if (!track.Has("play")) return {.notes = {{.length = 1}}, .length = 1};

    static const std::regex form(R"((\.|[a-zA-Z]\w*)([+-]\d\d?)?(?:\*(\d\d?))?)");
    Phrase whole;
    for (const Source& line : track["play"].Items()) {
        for (const std::string& word : Split(line.Text(), ' ')) {
            std::smatch parts;
            if (!std::regex_match(word, parts, form))
                line.Fail(fmt::format("\"{}\" is not of the form name+2*4", word));
            const Phrase pattern =
                parts[1] == "." ? Phrase{.length = beatsInBar} : ReadPattern(track["patterns"][parts.str(1)], step);
            const int shift = parts[2].matched ? std::stoi(parts[2]) : 0;
            // The word bass+2*4 appends the pattern bass four times, two semitones higher; *0
            // leaves it out.
            for (int times = parts[3].matched ? std::stoi(parts[3]) : 1; times > 0; --times) {
                for (const Note& note : pattern.notes)
                    whole.notes.push_back({note.start + whole.length, note.length, note.key + shift, note.strength});
                // Counting the pattern's whole length, not the end of its last note, keeps the
                // rests that close it.
                whole.length += pattern.length;
            }
        }
    }
    return whole;
}

}  // namespace Bake
