#pragma once

#include <memory>
#include <string>

#include "framework/data/IData.h"

namespace MySystem {

/// Records of any types under text keys, saved in the order in which they were added. The file does not say which type
/// an entry has, so it stays a JSON tree until it is first asked for, and is written back as it came if it never is.
class KeyedRecords {
public:
    /// Empty for a missing key, and for an entry that cannot be a `T`, which is logged and left as it is.
    template <class T>
    std::shared_ptr<T> Get(const std::string& key) {
        const Entry* entry = entries.Find(key);
        std::shared_ptr<T> record;
        if (!entry) return record;
        Guarded([&] {
            if (!entry->record) {
                FromJson(record, entry->parsed, key, Reader::Rules::Record);
                Set(key, record);
            } else if (record = std::dynamic_pointer_cast<T>(entry->record); !record) {
                throw EngineError("The entry \"{}\" holds no {}", key, TypeOf<T>().name);
            }
        });
        return record;
    }

    /// It is saved with the members of a `T`, and an empty one as null.
    template <class T>
    void Set(const std::string& key, std::shared_ptr<T> record) {
        const auto write = [](const IData& data) { return ToJson(static_cast<const T&>(data)); };
        entries[key] = {.record = std::move(record), .write = write};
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

    OrderedMap<std::string, Entry> entries;
};

}  // namespace MySystem
