/*
 * Holds the graphics settings, loaded from their file when first needed, and the choices made on
 * top of them. `Quality` brings the two together: it copies the preset of the present level and
 * lays the chosen shadow mode over it, so the presets themselves stay as loaded.
 */
#include "engine/render/Graphics.h"

#include "engine/assets/Assets.h"
#include "engine/core/AppLocal.h"
#include "engine/render/RenderFeature.h"

namespace Engine {
namespace {

constexpr const char* settingsKey = "settings/graphics.json";

struct GraphicsState {
    GraphicsState() {
        // Runs after the members below are set up. With no levels `level` would be -1, so the
        // state must not come into being.
        if (settings.qualityLevels.empty()) throw EngineError("{}: there is no quality level", settingsKey);
    }

    // A copy, so that changing the list from `Features` leaves the loaded asset's list alone; the
    // features in it are shared. It must stand before `level`, which is worked out from it.
    GraphicsSettings settings = *Assets::Load<GraphicsSettings>(settingsKey);
    int level = int(settings.qualityLevels.size()) - 1;
    // Empty means that the preset's own mode holds.
    std::optional<ShadowMode> shadowMode;
    int skippedMipLevels = 0;
};

// Apart from `GraphicsState`, so that setting an overlay does not load the settings.
struct OverlaySlot {
    Graphics::Overlay overlay;
};

}  // namespace

void QualityPreset::Describe(Type<QualityPreset>& type) {
    type.Field("name", &QualityPreset::name)
        .Field("pictureScale", &QualityPreset::pictureScale)
        .Field("maxRows", &QualityPreset::maxRows)
        .Field("samples", &QualityPreset::samples)
        .Field("shadows", &QualityPreset::shadows)
        .Field("shadowMapSize", &QualityPreset::shadowMapSize)
        .Field("shadowSpan", &QualityPreset::shadowSpan)
        .Field("stillShadowMapSize", &QualityPreset::stillShadowMapSize);
}

void QualityPreset::OnLoaded() const {
    if (samples < 1 || samples > 4) throw EngineError("samples must be 1 to 4");
    if (shadowMapSize < 1 || shadowMapSize > 2048) throw EngineError("shadowMapSize must be 1 to 2048");
    // An odd difference would put the two maps' texels half a texel apart. Above 2048, it is made of tiles of 2048.
    const int still = stillShadowMapSize;
    // A size of 0 skips the other tests. With a `shadowMapSize` of 1024, 1536 and 4096 pass, 1025
    // fails for its odd difference, and 3072 for being above 2048 without being a multiple of it.
    if (still != 0 && (still <= shadowMapSize || (still - shadowMapSize) % 2 || (still > 2048 && still % 2048 != 0) ||
                       still > 8192)) {
        throw EngineError(
            "stillShadowMapSize must be 0, or above shadowMapSize by an even number, and at most 2048 or a "
            "multiple of it up to 8192");
    }
    // A span of 0 would make the shadow map's texel 0, by which `FrameUniforms::FitShadowMap`
    // divides.
    if (pictureScale <= 0 || maxRows < 1 || shadowSpan <= 0) {
        throw EngineError("pictureScale, maxRows and shadowSpan must be above 0");
    }
}

void GraphicsSettings::Describe(Type<GraphicsSettings>& type) {
    type.Field("qualityLevels", &GraphicsSettings::qualityLevels).Field("features", &GraphicsSettings::features);
}

namespace Graphics {

const std::vector<QualityPreset>& QualityLevels() {
    return AppLocal<GraphicsState>().settings.qualityLevels;
}

int QualityLevel() {
    return AppLocal<GraphicsState>().level;
}

void SetQualityLevel(int level) {
    auto& state = AppLocal<GraphicsState>();
    // Out of range goes to the nearest end: with three levels, 9 becomes 2 and -1 becomes 0.
    state.level = Clamp(level, 0, int(QualityLevels().size()) - 1);
    // A new level brings its own shadows back, so a shadow mode meant to last must be set after
    // the level.
    state.shadowMode.reset();
}

// Returns a copy, so what a caller changes in it has no effect here.
QualityPreset Quality() {
    QualityPreset preset = QualityLevels()[QualityLevel()];
    preset.shadows = AppLocal<GraphicsState>().shadowMode.value_or(preset.shadows);
    return preset;
}

ShadowMode GetShadowMode() {
    return Quality().shadows;
}

void SetShadowMode(ShadowMode mode) {
    AppLocal<GraphicsState>().shadowMode = mode;
}

int SkippedMipLevels() {
    return AppLocal<GraphicsState>().skippedMipLevels;
}

void SetSkippedMipLevels(int count) {
    AppLocal<GraphicsState>().skippedMipLevels = count;
}

// Hands out the list itself, so adding or removing a feature lasts.
std::vector<std::shared_ptr<RenderFeature>>& Features() {
    return AppLocal<GraphicsState>().settings.features;
}

void SetOverlay(Overlay overlay) {
    AppLocal<OverlaySlot>().overlay = std::move(overlay);
}

const Overlay& GetOverlay() {
    return AppLocal<OverlaySlot>().overlay;
}

}  // namespace Graphics
}  // namespace Engine
