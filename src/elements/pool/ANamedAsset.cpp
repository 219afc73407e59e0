/*
 * Derives asset names and splits content paths.
 */
#include "elements/pool/ANamedAsset.h"

namespace MySystem {

std::string WithoutTypeSuffix(std::string name, std::string_view typeSuffix) {
    // The search goes on from the cut, so text joined by it is not rejoined: taking "ab" out of
    // "aabb" leaves "ab".
    for (size_t at = 0; (at = name.find(typeSuffix, at)) != std::string::npos;) name.erase(at, typeSuffix.size());
    return name;
}

std::pair<std::string, std::string> SplitCatalogPath(std::string_view path) {
    if (path.empty()) return {};
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos) throw EngineError("\"{}\" is not of the form \"Catalog/Entry\"", path);
    // Only the first slash divides, so "A/B/C" gives "A" and "B/C".
    return {std::string(path.substr(0, slash)), std::string(path.substr(slash + 1))};
}

}  // namespace MySystem
