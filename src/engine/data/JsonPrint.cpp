/*
 * Prints a JSON tree on one line or indented. `Value` picks the `Put` overload for the kind that
 * is held; lists and objects go on to `Block`, which calls `Value` for each entry and so walks
 * down the tree. All of them append to the same string, and `depth` tells how far a new line is
 * indented.
 */
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/data/Json.h"

namespace Engine {

class JsonPrinter {
public:
    static std::string Print(const Json& json, bool isIndented) {
        JsonPrinter printer(isIndented);
        printer.Value(json);
        // A member of a local object is not moved on return by itself; without the move the whole
        // text would be copied.
        return std::move(printer.out);
    }

private:
    explicit JsonPrinter(bool isIndented) : isIndented(isIndented) {}

    void Value(const Json& json) {
        std::visit([this](const auto& held) { Put(held); }, json.value);
    }

    void Put(std::monostate) { out += "null"; }
    // Serves bool as well as both integer kinds; fmt writes a bool as true or false.
    void Put(std::integral auto value) { out += fmt::to_string(value); }

    void Put(double number) {
        if (!std::isfinite(number)) {
            // JSON has no such numbers, so they are written as texts, which number fields in a
            // record can read back.
            out += std::isnan(number) ? "\"NaN\"" : number > 0 ? "\"Infinity\"" : "\"-Infinity\"";
            return;
        }
        const std::string digits = fmt::to_string(number);
        out += digits;
        // The double 3 formats as "3" and would come back as an integer; "3.0" keeps its kind. An
        // exponent already marks a double.
        if (digits.find_first_of(".e") == std::string::npos) out += ".0";
    }

    void Put(const std::string& text) {
        // Printable ASCII without quotes or backslashes needs no escaping and is copied as it is,
        // which spares the library call.
        if (std::ranges::all_of(text, [](unsigned char c) { return c >= ' ' && c < 0x7f && c != '"' && c != '\\'; })) {
            out.append(1, '"').append(text).append(1, '"');
        } else {
            // Broken UTF-8 is replaced, since it would make the whole text unreadable.
            out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
    }

    void Put(const Json::Array& items) { Block('[', items, ']'); }
    void Put(const Json::Members& members) { Block('{', members, '}'); }

    void Value(const Json::Members::value_type& member) {
        Put(member.first);
        out += isIndented ? ": " : ":";
        Value(member.second);
    }

    void Block(char opening, const auto& entries, char closing) {
        out += opening;
        ++depth;
        const char* separator = "";
        for (const auto& entry : entries) {
            // Hands out the current separator and leaves a comma for every later entry.
            out += std::exchange(separator, ",");
            NewLine();
            Value(entry);
        }
        // Lowered before the last line break, so that the closing bracket lines up with the line
        // that opened the block. An empty block gets no break and prints as [] or {}.
        --depth;
        if (!entries.empty()) NewLine();
        out += closing;
    }

    void NewLine() {
        if (isIndented) out.append(1, '\n').append(2 * depth, ' ');
    }

    std::string out;
    bool isIndented;
    size_t depth = 0;
};

std::string Json::ToText() const {
    return JsonPrinter::Print(*this, false);
}
std::string Json::ToIndentedText() const {
    return JsonPrinter::Print(*this, true);
}

}  // namespace Engine
