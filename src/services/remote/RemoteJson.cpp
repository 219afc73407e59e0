/*
 * Parses a JSON text and then builds a second tree from it in two passes. The first notes where
 * each "$id" sits, the second copies the values and swaps every "$ref" for its target, so a
 * reference may come before the object it names.
 */
#include "services/remote/RemoteJson.h"

#include <map>

namespace MySystem::RemoteSys {

namespace {

class ReferenceExpander {
public:
    explicit ReferenceExpander(const Json& root) { Collect(root); }

    Json Expand(const Json& json, int depth = 0) {
        // Following a reference adds a level just as nesting does, so an object that refers to
        // itself passes 32 and throws instead of recursing without end.
        if (depth > deepest) throw EngineError("\"$ref\" leads in a circle, or the text is nested too deeply");
        // Depth alone does not bound the size: lists of ten references, each to another such list,
        // give 100,000 values after five levels.
        if (++valueCount > mostValues) throw EngineError("The text has more than {} values", mostValues);

        if (json.IsArray()) {
            Json::Array items;
            for (const Json& item : json.AsArray()) items.push_back(Expand(item, depth + 1));
            return items;
        }
        if (!json.IsObject()) return json;
        if (const Json* reference = json.Find("$ref")) return Expand(Target(reference->AsString()), depth + 1);
        // This is how a list gets an id.
        if (const Json* items = json.Find("$values")) return Expand(*items, depth + 1);

        Json::Members members;
        for (const auto& [name, value] : json.AsObject()) {
            if (name != "$id" && name != "$type") members.Append(name, Expand(value, depth + 1));
        }
        return members;
    }

private:
    static constexpr int deepest = 32, mostValues = 20'000;

    void Collect(const Json& json) {
        // When an id occurs twice, the one met later in the walk wins.
        if (const Json* id = json.Find("$id")) targets[id->AsString()] = &json;
        if (json.IsArray()) {
            for (const Json& item : json.AsArray()) Collect(item);
        } else if (json.IsObject()) {
            for (const auto& member : json.AsObject()) Collect(member.second);
        }
    }

    const Json& Target(const std::string& id) const {
        const auto found = targets.find(id);
        if (found == targets.end()) throw EngineError("No object has the \"$id\" \"{}\"", id);
        return *found->second;
    }

    // Points into the tree given to the constructor, which must outlive the expander.
    std::map<std::string, const Json*> targets;
    int valueCount = 0;
};

}  // namespace

Json ParseRemoteJson(std::string_view text) {
    const Json json = Json::Parse(text);
    return ReferenceExpander(json).Expand(json);
}

}  // namespace MySystem::RemoteSys
