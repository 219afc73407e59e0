#include "engine/navigation/NavMeshData.h"

#include <fmt/format.h>
#include <zlib.h>

#include "engine/assets/Assets.h"
#include "engine/core/EngineError.h"

namespace Engine {
namespace {

/// Detour trusts every count and index in a tile, so a checksum stands between it and a damaged file.
std::string HeaderFor(std::string_view tile) {
    return fmt::format("NAV1{:08x}", crc32_z(0, reinterpret_cast<const Bytef*>(tile.data()), tile.size()));
}

}  // namespace

std::shared_ptr<NavMeshData> NavMeshData::LoadAsset(const std::string& key) {
    return std::make_shared<NavMeshData>(FromBytes(Assets::Bytes(key), key));
}

NavMeshData NavMeshData::FromBytes(std::string_view bytes, std::string_view file) {
    const size_t headerSize = HeaderFor("").size();
    if (bytes.size() <= headerSize || !bytes.starts_with(HeaderFor(bytes.substr(headerSize)))) {
        throw EngineError("{}: damaged navigation data", file);
    }
    NavMeshData data;
    data.tile = bytes.substr(headerSize);
    return data;
}

std::string NavMeshData::ToBytes() const {
    return HeaderFor(tile) + tile;
}

}  // namespace Engine
