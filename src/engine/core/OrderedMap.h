#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Engine {

/// A small map that keeps its insertion order. Lookups walk it, and an insertion may move its entries.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : entries(entries) {}

    template <class Sought>
    const Value* Find(const Sought& key) const {
        for (const value_type& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    template <class Sought>
    Value* Find(const Sought& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }
    template <class Sought>
    bool Contains(const Sought& key) const {
        return Find(key) != nullptr;
    }

    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return Append(key, Value());
    }

    /// False, with nothing changed, when the key is taken.
    bool TryAdd(Key key, Value value) {
        if (Contains(key)) return false;
        Append(std::move(key), std::move(value));
        return true;
    }

    /// Adds without looking whether the key is taken.
    Value& Append(Key key, Value value) { return entries.emplace_back(std::move(key), std::move(value)).second; }

    template <class Sought>
    bool Remove(const Sought& key) {
        return std::erase_if(entries, [&](const value_type& entry) { return entry.first == key; }) > 0;
    }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }
    void reserve(size_t count) { entries.reserve(count); }

    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    std::vector<value_type> entries;
};

}  // namespace Engine
