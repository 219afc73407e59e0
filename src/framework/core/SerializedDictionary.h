#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/core/Prelude.h"

namespace MySystem::Serialized {

/// A map that content writes as an object or as two parallel lists:
/// `{"keyData": [...], "valueData": [...]}`. There a repeated key takes its last value, and surplus entries are
/// ignored.
template <class TKey, class TValue>
class SerializedDictionary : public OrderedMap<TKey, TValue> {
public:
    using Map = OrderedMap<TKey, TValue>;
    using Map::Map;

    void ReadJson(const Json& json, Reader& reader) {
        if (!json.Find("keyData")) return ReadValue<Map>(*this, json, reader);
        Lists lists;
        ReadFields(lists, json, reader);
        this->clear();
        for (size_t i = 0; i < std::min(lists.keyData.size(), lists.valueData.size()); ++i) {
            (*this)[lists.keyData[i]] = std::move(lists.valueData[i]);
        }
    }

private:
    struct Lists {
        static void Describe(Type<Lists>& type) {
            type.Field("keyData", &Lists::keyData).Field("valueData", &Lists::valueData);
        }

        std::vector<TKey> keyData;
        std::vector<TValue> valueData;
    };
};

}  // namespace MySystem::Serialized
