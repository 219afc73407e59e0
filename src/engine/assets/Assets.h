#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/async/Task.h"
#include "engine/data/Json.h"

namespace Engine {

/// An asset that reads its own file, through `static std::shared_ptr<T> LoadAsset(const std::string& key)`. Any other
/// is a data asset: a JSON file read through the class's description.
template <class T>
concept FileAsset = requires(const std::string& key) { T::LoadAsset(key); };

/// A key is a path that is sought under the content folder, then among the baked files. ".json" may be left out.
/// Every failure is an `EngineError` that names the file.
class Assets {
public:
    /// Shared with all who load the same key, until it is released. Needs data/Type.h.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view key);

    template <class T>
    static Task<std::shared_ptr<T>> LoadAsync(std::string key) {
        co_await NextFrame();
        co_return Load<T>(key);
    }

    /// Forgets what was loaded under the key; those who hold it keep it.
    static void Release(std::string_view key);

    /// Nothing for a missing file, and for a key that would lead out of the content.
    static std::optional<std::filesystem::path> Find(std::string_view key);
    static std::filesystem::path Path(std::string_view key);
    static std::string Bytes(std::string_view key);
    /// The keys of the files in a folder and below it, sorted.
    static std::vector<std::string> List(std::string_view folder);

    /// A JSON file, laid over the one that its "variantOf" names.
    static std::shared_ptr<const Json> Document(std::string_view key);
    static bool HasDocument(std::string_view key);
    /// Stands in for a JSON file until the application ends.
    static void Provide(std::string_view key, std::string text);

    /// Calls `load` once for each key and type. One that needs itself is an error.
    static std::shared_ptr<void> Cached(const std::string& key, const std::type_info& type,
                                        std::shared_ptr<void> (*load)(const std::string& key));
    static std::string DocumentKey(std::string_view key);
};

}  // namespace Engine
