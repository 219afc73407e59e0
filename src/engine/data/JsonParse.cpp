#include <nlohmann/json.hpp>

#include "engine/core/EngineError.h"
#include "engine/data/Json.h"

namespace Engine {

namespace {

/// These keep a hostile text from exhausting the stack, or the patience of a map that is searched by walking it.
constexpr size_t deepestNesting = 64, mostMembers = 10'000;

/// Builds the tree from the parser's events; the method names are the parser's.
class TreeBuilder {
public:
    bool null() { return Add(Json()); }
    bool boolean(bool flag) { return Add(flag); }
    bool number_integer(int64_t number) { return Add(number); }
    bool number_unsigned(uint64_t number) { return Add(number); }
    bool number_float(double number, const std::string&) { return Add(number); }
    bool string(std::string& text) { return Add(text); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(size_t) { return Open(Json::Members()); }
    bool start_array(size_t) { return Open(Json::Array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& text) {
        if (open.back()->AsObject().size() == mostMembers) throw EngineError("an object has too many members");
        name = text;
        return true;
    }

    bool parse_error(size_t, const std::string&, const std::exception& error) {
        // The parser's own tag comes first, and the text that it quotes at the end may be a secret.
        std::string_view reason = error.what();
        reason = reason.substr(reason.find(' ') + 1);
        throw EngineError(std::string(reason.substr(0, reason.find("; last read"))));
    }

    Json root;

private:
    Json& Place(Json value) {
        if (open.empty()) return root = std::move(value);
        if (open.back()->IsArray()) return open.back()->AsArray().emplace_back(std::move(value));
        return open.back()->AsObject().Append(std::move(name), std::move(value));
    }

    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json container) {
        if (open.size() == deepestNesting) throw EngineError("the text is nested too deeply");
        open.push_back(&Place(std::move(container)));
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    std::vector<Json*> open;
    std::string name;
};

}  // namespace

Json Json::Parse(std::string_view text) {
    constexpr bool wholeText = true, allowComments = true;
    TreeBuilder builder;
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, wholeText, allowComments);
    return std::move(builder.root);
}

}  // namespace Engine
