/*
 * Reads JSON sources with checks, so that a wrong type, count or key ends in an EngineError that
 * names the place. A Source is a pointer into a parsed file plus a path such as
 * "model.json/shapes/0/box", which grows as keys and items are looked up. SourceFolder parses a
 * file when it is first opened and keeps it, so Sources are valid only as long as their folder.
 */
#include "bake/Source.h"

#include <algorithm>

#include "engine/core/EngineError.h"
#include "engine/platform/Files.h"

namespace Bake {
namespace {

// A single number fills the whole vector, so 1 reads as (1, 1, 1). A list has to have exactly N
// numbers.
template <glm::length_t N>
glm::vec<N, float> ReadNumbers(const Source& source) {
    if (!source.IsList()) return glm::vec<N, float>(source.Number());
    const std::vector<Source> items = source.Items();
    if (items.size() != N) source.Fail(fmt::format("expected {} numbers", N));
    glm::vec<N, float> numbers(0);
    for (glm::length_t i = 0; i < N; ++i) numbers[i] = items[i].Number();
    return numbers;
}

}  // namespace

Source Source::operator[](std::string_view key) const {
    if (!Has(key)) Fail(fmt::format("lacks \"{}\"", key));
    return {value->At(key), fmt::format("{}/{}", place, key)};
}

std::vector<std::pair<std::string, Source>> Source::Members() const {
    if (!value->IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string, Source>> members;
    // Goes through operator[] so that the member's place includes its key.
    for (const auto& [key, member] : value->AsObject()) members.emplace_back(key, (*this)[key]);
    return members;
}

std::vector<Source> Source::Items() const {
    // The lone value keeps its own place, without an index.
    if (!IsList()) return {*this};
    std::vector<Source> items;
    // The size before the item is added is the item's index, so places count from 0.
    for (const Json& item : value->AsArray()) items.emplace_back(item, fmt::format("{}/{}", place, items.size()));
    return items;
}

const std::string& Source::Text() const {
    if (!IsText()) Fail("expected a text");
    return value->AsString();
}

bool Source::Flag() const {
    if (!value->IsBool()) Fail("expected true or false");
    return value->AsBool();
}

float Source::Number() const {
    // A value that is not finite as a float is refused here, before it can spread through the
    // geometry.
    if (!value->IsNumber() || !std::isfinite(value->AsFloat())) Fail("expected a number");
    return value->AsFloat();
}

int Source::Count(int least) const {
    constexpr int most = 1000;
    // The range is checked before the cast to int, so a huge value is refused and not cut short.
    if (!value->IsInteger() || value->AsInteger() < least || value->AsInteger() > most)
        Fail(fmt::format("expected a whole number from {} to {}", least, most));
    return static_cast<int>(value->AsInteger());
}

Vec2 Source::Pair() const {
    return ReadNumbers<2>(*this);
}

Vec3 Source::Vector() const {
    return ReadNumbers<3>(*this);
}

void Source::Allow(std::span<const std::string_view> keys, std::span<const std::string_view> more) const {
    // A value that is not an object already fails in Members. Otherwise the complaint carries the
    // place of the unknown key itself.
    for (const auto& [key, member] : Members())
        if (std::ranges::count(keys, key) + std::ranges::count(more, key) == 0) member.Fail("unknown key");
}

void Source::Fail(std::string_view reason) const {
    throw EngineError("{}: {}", place, reason);
}

Source SourceFolder::Open(const std::string& name) {
    // A file is parsed once. Adding to a std::map does not move its entries, so Sources handed out
    // earlier stay valid while more files are opened.
    if (!files.contains(name)) {
        const std::string text = Files::Read(PathOf(name));
        try {
            files.emplace(name, Json::Parse(text));
        } catch (const EngineError& error) {
            // The parser does not know the file, so its name is put in front. Nothing was stored,
            // and a later call would read the file again.
            throw EngineError("{}.json: {}", name, error.what());
        }
    }
    return {files.at(name), name + ".json"};
}

bool SourceFolder::Contains(const std::string& name) const {
    // Looks without reading, so a file that is merely asked about does not appear in FilesRead.
    return files.contains(name) || Files::Exists(PathOf(name));
}

std::vector<std::filesystem::path> SourceFolder::FilesRead() const {
    std::vector<std::filesystem::path> paths;
    paths.reserve(files.size());
    for (const auto& [name, file] : files) paths.push_back(PathOf(name));
    return paths;
}

}  // namespace Bake
