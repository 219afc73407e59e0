// Every target reads JSON, which changes of single bytes nearly always break. So most mutations are made to the tree.

#include <algorithm>

#include "engine/core/EngineError.h"
#include "engine/data/Json.h"
#include "engine/math/Random.h"

using namespace Engine;

// libFuzzer's own byte mutator, which works in place and returns the new size, at most maxSize.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

// Values at the edges of types and formats: 2147483648 is one above INT32_MAX, and 1e300 fits a
// double but not a float.
const Json::Array& AwkwardValues() {
    static const Json values = Json::Parse(R"([null, true, false, 0, 1, -1, 2, 10, 0.5, 1e38, -1e38, 1e300, 1e-45,
        2147483647, -2147483648, 2147483648, 9223372036854775807, -9223372036854775808, 18446744073709551615,
        "", "..", "^", "@", "/", "\u0000", "{0}{", "NaN", [], {}, [null], [[]], [0, 0, 0], {"$ref": "1"}, {"$id": "1"}])");
    return values.AsArray();
}

// Lists the node itself before its descendants, so the list is never empty. The pointers lead into
// the tree and must not be used after its structure changes.
void Collect(Json& json, std::vector<Json*>& nodes) {
    nodes.push_back(&json);
    if (json.IsArray()) {
        for (Json& item : json.AsArray()) Collect(item, nodes);
    } else if (json.IsObject()) {
        for (auto& [name, member] : json.AsObject()) Collect(member, nodes);
    }
}

std::string WithBytesChanged(std::string text) {
    const size_t size = text.size();
    // Leaves room to grow: a text of 5 bytes gets a buffer of 21 and is then cut to the length
    // returned.
    text.resize(size + 16);
    text.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(text.data()), size, text.size()));
    return text;
}

void Mutate(Json& root, RandomGenerator& random) {
    const auto pick = [&](auto& list) { return list.begin() + random.Range(0, static_cast<int>(list.size())); };
    std::vector<Json*> nodes;
    Collect(root, nodes);
    Json& node = **pick(nodes);
    // Copied before anything changes, since the picked node may contain the one being replaced or
    // lie within it.
    Json other = random.Range(0, 4) == 0 ? **pick(nodes) : *pick(AwkwardValues());

    // For a filled object, 1 removes a member, 2 renames it and 3 adds a copy under a changed
    // name. For a filled array, 1 erases an item, 2 repeats one and 3 appends the other value.
    // Zero replaces the node, as does any way that does not suit it.
    const int way = random.Range(0, 4);
    if (way > 0 && node.IsObject() && !node.AsObject().empty()) {
        const std::string name = pick(node.AsObject())->first;
        Json member = node.At(name);
        if (way < 3) node.AsObject().Remove(name);
        if (way > 1) node[WithBytesChanged(name)] = std::move(member);
    } else if (way > 0 && node.IsArray() && !node.AsArray().empty()) {
        Json::Array& items = node.AsArray();
        if (way == 1) {
            items.erase(pick(items));
        } else {
            items.push_back(way == 2 ? *pick(items) : other);
        }
    } else if (way > 1 && node.IsString()) {
        node = WithBytesChanged(node.AsString());
    } else {
        node = std::move(other);
    }
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    RandomGenerator random(seed);
    // One time in eight the bytes are changed directly, so malformed JSON is tried too.
    if (random.Range(0, 8) == 0) return LLVMFuzzerMutate(data, size, maxSize);
    try {
        Json json = Json::Parse({reinterpret_cast<const char*>(data), size});
        for (int count = random.Range(1, 4); count > 0; --count) Mutate(json, random);
        const std::string text = json.ToText();
        // Nothing has been written to the buffer yet, so returning the old size keeps the input
        // unchanged.
        if (text.size() > maxSize) return size;
        std::ranges::copy(text, data);
        return text.size();
    } catch (const EngineError&) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
}
