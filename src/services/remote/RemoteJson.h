#pragma once

#include <optional>
#include <string_view>

#include "framework/core/Prelude.h"

namespace MySystem::RemoteSys {

/// Parses a remote text, putting a copy of the object with that "$id" in place of each "$ref" and dropping "$id" and
/// "$type". Throws for a reference that leads nowhere, leads to itself, or makes the tree grow out of bounds.
Json ParseRemoteJson(std::string_view text);

/// Nothing for an empty text or a null, and for one that cannot be read, which is logged.
template <class Record>
std::optional<Record> ReadRemoteRecord(std::string_view text, std::string source) {
    std::optional<Record> record;
    const auto read = [&] { FromJson(record, ParseRemoteJson(text), std::move(source), Reader::Rules::Record); };
    return !text.empty() && Guarded(read) ? record : std::nullopt;
}

}  // namespace MySystem::RemoteSys
