#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

class Json;
class Reader;

/// One of the layers in the project's settings. Content writes its name.
struct Layer {
    static constexpr int count = 32;

    int index = 0;

    /// Throws for an unknown name.
    static Layer Named(std::string_view name);
    const std::string& Name() const;

    bool operator==(const Layer&) const = default;
};

/// Content writes a list of layer names, or "Everything".
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    bool Contains(Layer layer) const { return bits >> layer.index & 1; }
    LayerMask With(Layer layer) const { return {bits | 1u << layer.index}; }
    LayerMask Without(Layer layer) const { return {bits & ~(1u << layer.index)}; }

    void ReadJson(const Json& json, Reader& reader);
    bool operator==(const LayerMask&) const = default;
};

}  // namespace Engine
