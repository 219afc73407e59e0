#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/gl/GlName.h"

namespace Engine {

/// A program built, on first use, from one content file. The file is compiled twice, with `VERTEX` defined and
/// without; `VARYING` stands for `out` or `in` accordingly, and `#include "x.glsl"` takes in a file beside it.
class Shader {
public:
    /// `defines` is put before the source: "#define SKINNED\n".
    explicit Shader(std::string key, std::string defines = {});

    /// Throws an `EngineError` that names the file when it is missing or does not compile.
    void Use();

    // These act on the program in use. A uniform that the program lacks is ignored.
    void Set(std::string_view name, int value);
    void Set(std::string_view name, float value);
    void Set(std::string_view name, const Vec2& value);
    void Set(std::string_view name, const Vec3& value);
    void Set(std::string_view name, const Vec4& value);
    void Set(std::string_view name, const Mat4& value) { Set(name, std::span(&value, 1)); }
    void Set(std::string_view name, std::span<const Mat4> values);

    /// The binding point from which every program reads its uniform block `Frame`.
    static constexpr unsigned frameBinding = 0;

private:
    void Build();
    int Location(std::string_view name);

    std::string key;
    std::string defines;
    GlName program{GlName::Kind::Program};
    std::vector<std::pair<std::string, int>> locations;
};

}  // namespace Engine
