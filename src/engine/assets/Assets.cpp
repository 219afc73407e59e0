/*
 * Finds content files by key under two root folders and keeps one shared object for each key and
 * type. Document goes through Cached to LoadDocument, which prefers text given to Provide over the
 * file and lays a variant over its base, itself loaded through Document. The loaded objects and
 * the provided texts live in one Library for the application, so Release and Provide affect
 * whoever loads the key next.
 */
#include "engine/assets/Assets.h"

#include <map>
#include <typeindex>

#include "engine/core/AppLocal.h"
#include "engine/core/EngineError.h"
#include "engine/platform/Files.h"
#include "engine/platform/Host.h"

namespace Engine {

namespace {

struct Library {
    /// Null while it is being loaded.
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> loaded;
    std::map<std::string, std::string> provided;
};

std::array<std::filesystem::path, 2> Roots() {
    return {Host::Current().contentFolder, Host::Current().bakedFolder};
}

std::shared_ptr<void> LoadDocument(const std::string& key) {
    const auto& provided = AppLocal<Library>().provided;
    const std::string text = provided.contains(key) ? provided.at(key) : Assets::Bytes(key);
    try {
        Json json = Json::Parse(text);
        const Json* baseKey = json.Find("variantOf");
        if (!baseKey) return std::make_shared<Json>(std::move(json));
        // The base is shared through the cache, so the merge works on a copy. `baseKey` points
        // into `json` and must be used before the key is removed.
        auto variant = std::make_shared<Json>(*Assets::Document(baseKey->AsString()));
        json.AsObject().Remove("variantOf");
        variant->Merge(json);
        return variant;
    } catch (const EngineError& error) {
        // Along a chain of variants each level adds its key: a missing base gives "a.json: b.json:
        // no such content file".
        throw EngineError("{}: {}", key, error.what());
    }
}

}  // namespace

void Assets::Release(std::string_view key) {
    std::erase_if(AppLocal<Library>().loaded, [key, document = DocumentKey(key)](const auto& entry) {
        // An entry that is still null belongs to a Cached call that holds an iterator to it, so it
        // must stay.
        return entry.second && (entry.first.first == key || entry.first.first == document);
    });
}

std::optional<std::filesystem::path> Assets::Find(std::string_view key) {
    const std::filesystem::path relative = std::filesystem::path(key).lexically_normal();
    // Normalizing comes first, so "a/../../b" turns into "../b" and is refused, while "a/../b" is
    // just "b". An absolute path would replace the root when joined to it.
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    for (const std::filesystem::path& root : Roots()) {
        std::error_code ignored;
        if (is_regular_file(root / relative, ignored)) return root / relative;
    }
    return std::nullopt;
}

std::filesystem::path Assets::Path(std::string_view key) {
    if (auto path = Find(key)) return std::move(*path);
    throw EngineError("{}: no such content file", key);
}

std::string Assets::Bytes(std::string_view key) {
    return Files::Read(Path(key));
}

std::vector<std::string> Assets::List(std::string_view folder) {
    std::vector<std::string> keys;
    for (const std::filesystem::path& root : Roots()) {
        // With an error code, a root that lacks the folder yields an empty range instead of an
        // exception.
        std::error_code missing;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, missing)) {
            // An editor's swap and backup files are not content.
            const std::string name = entry.path().filename().string();
            if (!entry.is_regular_file() || name.starts_with('.') || name.ends_with('~')) continue;
            keys.push_back(entry.path().lexically_relative(root).generic_string());
        }
    }
    std::ranges::sort(keys);
    // A file present under both roots gives the same key twice; unique only drops neighbours,
    // hence the sort before it.
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

std::shared_ptr<const Json> Assets::Document(std::string_view key) {
    return std::static_pointer_cast<const Json>(Cached(DocumentKey(key), typeid(Json), LoadDocument));
}

bool Assets::HasDocument(std::string_view key) {
    return AppLocal<Library>().provided.contains(DocumentKey(key)) || Find(DocumentKey(key));
}

void Assets::Provide(std::string_view key, std::string text) {
    // Without this, a document already loaded would go on being served in place of the new text.
    Release(key);
    AppLocal<Library>().provided[DocumentKey(key)] = std::move(text);
}

std::shared_ptr<void> Assets::Cached(const std::string& key, const std::type_info& type,
                                     std::shared_ptr<void> (*load)(const std::string&)) {
    auto& loaded = AppLocal<Library>().loaded;
    const auto [entry, isNew] = loaded.try_emplace({key, type});
    // A null entry means that `load` for this key is still running further up the call stack, as
    // when a variant names itself as its base.
    if (!isNew && !entry->second) throw EngineError("{} contains itself", key);
    if (!isNew) return entry->second;
    try {
        return entry->second = load(key);
    } catch (...) {
        // A null entry left behind would make the next attempt report that the key contains
        // itself. The iterator is still valid after nested loads, because inserting into a map
        // moves no entries.
        loaded.erase(entry);
        throw;
    }
}

std::string Assets::DocumentKey(std::string_view key) {
    return std::string(key) + (key.ends_with(".json") ? "" : ".json");
}

}  // namespace Engine
