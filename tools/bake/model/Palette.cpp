/*
 * Reads the file `palette` into one map from colour name to linear paint, in which a name may
 * stand only once across both sections.
 */
#include "bake/model/Palette.h"

#include <glm/gtc/color_space.hpp>

#include "engine/math/Color.h"

namespace Bake {
namespace {

Vec3 ReadColor(const Source& source) {
    const std::optional<Color> color = Color::FromHex(source.Text());
    if (!color) source.Fail("expected a colour such as \"#14b3ab\"");
    return glm::convertSRGBToLinear(color->Rgb());
}

}  // namespace

Palette LoadPalette(SourceFolder& folder) {
    const Source file = folder.Open("palette");
    file.Allow({"colors", "glowing"});
    Palette palette;
    // The section decides whether a paint glows. `try_emplace` leaves the first entry alone, so a
    // repeated name shows as a failed insertion.
    for (const auto& [section, colors] : file.Members())
        for (const auto& [name, color] : colors.Members())
            if (!palette.try_emplace(name, Paint{ReadColor(color), section == "glowing"}).second)
                color.Fail("is defined twice");
    return palette;
}

}  // namespace Bake
