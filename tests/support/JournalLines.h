/*
 * Reads the whole journal and turns the entries of one service into short text lines that a test
 * can compare. Each journal line is parsed as JSON by itself, and the order of the journal is
 * kept. A missing journal file gives an empty list.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Text.h"
#include "engine/data/Json.h"
#include "engine/platform/Files.h"
#include "kits/local/Journal.h"

namespace MySystem {

/// What that service has written to the journal, as lines of the form "event name=value name=value".
inline std::vector<std::string> JournalLines(std::string_view service) {
    std::vector<std::string> lines;
    const std::string journal =
        Engine::Files::Exists(Kits::Journal::File()) ? Engine::Files::Read(Kits::Journal::File()) : "";
    for (const std::string_view text : Engine::Split(journal, '\n')) {
        if (text.empty()) continue;
        const Engine::Json entry = Engine::Json::Parse(text);
        if (entry.At("service").AsString() != service) continue;
        std::string& line = lines.emplace_back(entry.At("event").AsString());
        if (const Engine::Json* parameters = entry.Find("parameters")) {
            // A string value goes in bare and any other as its JSON text, so {"level": 3, "name":
            // "a"} adds " level=3 name=a".
            for (const auto& [name, value] : parameters->AsObject())
                line += " " + name + "=" + (value.IsString() ? value.AsString() : value.ToText());
        }
    }
    return lines;
}

}  // namespace MySystem
