#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/Json.h"
#include "engine/math/Math.h"

namespace Bake {

using namespace Engine;

/// A value in a source file. It knows its place, so that every complaint names the file and the key.
class Source {
public:
    Source(const Json& value, std::string place) : value(&value), place(std::move(place)) {}

    bool Has(std::string_view key) const { return value->Find(key) != nullptr; }
    Source operator[](std::string_view key) const;
    std::vector<std::pair<std::string, Source>> Members() const;
    /// The elements of a list. Any other value is a list of one.
    std::vector<Source> Items() const;

    bool IsList() const { return value->IsArray(); }
    bool IsText() const { return value->IsString(); }
    const std::string& Text() const;
    bool Flag() const;
    float Number() const;
    int Count(int least) const;
    /// A list of numbers, or one number that stands for all of them.
    Vec2 Pair() const;
    Vec3 Vector() const;

    bool Flag(std::string_view key) const { return Has(key) && (*this)[key].Flag(); }
    float Number(std::string_view key, float absent) const { return Has(key) ? (*this)[key].Number() : absent; }
    Vec3 Vector(std::string_view key, Vec3 absent) const { return Has(key) ? (*this)[key].Vector() : absent; }

    /// Catches misspelt keys: fails on any that is in neither list.
    void Allow(std::span<const std::string_view> keys, std::span<const std::string_view> more = {}) const;
    void Allow(std::initializer_list<std::string_view> keys) const { Allow(std::span(keys)); }
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    const Json* value;
    std::string place;
};

/// The folder of sources. It owns what it reads, and remembers it for the build's dependency file.
class SourceFolder {
public:
    explicit SourceFolder(std::filesystem::path root) : root(std::move(root)) {}

    /// `name` is relative to the folder and has no extension.
    Source Open(const std::string& name);
    const std::filesystem::path& Root() const { return root; }
    bool Contains(const std::string& name) const;
    std::vector<std::filesystem::path> FilesRead() const;

private:
    std::filesystem::path PathOf(const std::string& name) const { return root / (name + ".json"); }

    std::filesystem::path root;
    std::map<std::string, Json> files;
};

}  // namespace Bake
