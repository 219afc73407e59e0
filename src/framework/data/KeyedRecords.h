#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "framework/data/IData.h"

namespace MySystem {

/// Records of any types under text keys, saved in the order in which they were added. The file does not say which type
/// an entry has, so it stays a JSON tree until it is first asked for, and is written back as it came if it never is.
class KeyedRecords {
public:
    /// Empty for a missing key, and for an entry that cannot be a `T`, which is logged and left as it is. An entry that
    /// is missing, cannot be read or reads only in part is taken from the fallback, if that reads whole.
    template <class T>
    std::shared_ptr<T> Get(const std::string& key) {
        const Entry* entry = entries.Find(key);
        std::shared_ptr<T> record;
        if (entry && entry->record) {
            Guarded([&] {
                record = std::dynamic_pointer_cast<T>(entry->record);
                if (!record) throw EngineError("The entry \"{}\" holds no {}", key, TypeOf<T>().name);
            });
            return record;
        }

        const auto fromFallback = [&](std::shared_ptr<T>& other) {
            const Json* fallback = fallbacks.Find(key);
            if (!fallback || (entry && *fallback == entry->parsed) || Read(key, *fallback, other) != 0) return false;
            Log::Warning("The entry \"{}\" is taken from the other copy", key);
            Set(key, other);
            return true;
        };
        if (!entry) {
            fromFallback(record);
            return record;
        }
        const std::optional<size_t> losses = Read(key, entry->parsed, record);
        if (!losses || *losses > 0) {
            if (std::shared_ptr<T> other; fromFallback(other)) return other;
            isPartLost = true;
        } else if (const Json* fallback = fallbacks.Find(key); record && fallback && *fallback != entry->parsed) {
            // The entry may hold entries of its own.
            std::shared_ptr<T> other;
            if (Read(key, *fallback, other, true) && other) record->TakeFallback(other);
        }
        if (losses) Set(key, record);
        return record;
    }

    /// It is saved with the members of a `T`, and an empty one as null.
    template <class T>
    void Set(const std::string& key, std::shared_ptr<T> record) {
        const auto write = [](const IData& data) { return ToJson(static_cast<const T&>(data)); };
        entries[key] = {.record = std::move(record), .write = write};
    }

    /// The entries of another copy, for those of this one that prove damaged.
    void TakeFallback(const KeyedRecords& other) {
        for (const auto& [key, entry] : other.entries) {
            if (!entry.record) fallbacks[key] = entry.parsed;
        }
    }
    /// An entry, or one inside it, was read only in part, or could not be read and was left to start afresh.
    bool IsPartLost() const {
        return isPartLost || std::ranges::any_of(entries, [](const auto& entry) {
                   return entry.second.record && entry.second.record->HasLostPart();
               });
    }

    void ReadJson(const Json& json, Reader& reader) { ReadValue(entries, json, reader); }
    Json WriteJson() const { return ToJson(entries); }

private:
    struct Entry {
        void ReadJson(const Json& json, Reader&) { parsed = json; }
        Json WriteJson() const { return record ? write(*record) : parsed; }

        Json parsed;
        std::shared_ptr<IData> record;
        Json (*write)(const IData&) = nullptr;
    };

    /// How many members and items the read left out, or nothing when it failed, which is logged unless `isQuiet`.
    template <class T>
    static std::optional<size_t> Read(const std::string& key, const Json& json, std::shared_ptr<T>& record,
                                      bool isQuiet = false) {
        std::optional<size_t> losses;
        try {
            Reader reader(key, Reader::Rules::Record);
            reader.Within("", [&] { ReadValue(record, json, reader); });
            if (reader.Losses() > 0 && !isQuiet)
                Log::Warning("{}; {} left out in all", reader.FirstLoss(), reader.Losses());
            losses = reader.Losses();
        } catch (const std::exception& error) {
            if (!isQuiet) Log::Exception(error);
        }
        return losses;
    }

    OrderedMap<std::string, Entry> entries;
    OrderedMap<std::string, Json> fallbacks;
    bool isPartLost = false;
};

}  // namespace MySystem
