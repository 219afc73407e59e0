/*
 * Applies the graphics record to the engine, as soon as the data is ready and whenever
 * `UpdateQuality` is called again. The record is kept inside `SettingData`, which must be loaded
 * first.
 */
#include "shell/settings/GraphicSettingManager.h"

#include "engine/render/Graphics.h"
#include "shell/settings/SettingData.h"

namespace MySystem::SettingSys::Graphic {

namespace {

// Divides both sides of the screen: 1920x1080 becomes 640x360 at `VeryLow` and 960x540 at
// `Medium`. `Default` and `VeryHigh` share the divisor 1, the full size.
float DivisorOf(Graphic_ResolutionDivide divide) {
    switch (divide) {
        case Graphic_ResolutionDivide::VeryLow: return 3;
        case Graphic_ResolutionDivide::Low: return 2.5f;
        case Graphic_ResolutionDivide::Medium: return 2;
        case Graphic_ResolutionDivide::High: return 1.5f;
        default: return 1;
    }
}

}  // namespace

void GraphicSettingManager::Describe(Type<GraphicSettingManager>& type) {
    type.Field("usedURP", &GraphicSettingManager::usedURP);
}

std::shared_ptr<GraphicSettingData> GraphicSettingManager::ReferenceData() const {
    return SettingData::Instance()->graphicSettingData;
}

void GraphicSettingManager::SetReferenceData(std::shared_ptr<GraphicSettingData> record) {
    SettingData::Instance()->graphicSettingData = std::move(record);
}

void GraphicSettingManager::UpdateQuality() {
    const GraphicSettingData& settings = *Data();
    Screen::SetTargetFrameRate(settings.targetFrameRate);
    // Set before the single choices below, because the level decides shadows and textures as well
    // and would override them.
    Graphics::SetQualityLevel(settings.qualityLevel);
    if (usedURP) return;

    if (settings.shadowQuality != Graphic_ShadowQuality::Default) {
        Graphics::SetShadowMode(static_cast<ShadowMode>(settings.shadowQuality));
    }
    constexpr auto sharpest = Graphic_TextureQuality::VeryHigh;
    // `Default` lies outside this range and leaves the engine's value alone. Inside it, `VeryHigh`
    // skips 0 levels and `Low` skips 5 - 2 = 3.
    if (settings.textureQuality >= Graphic_TextureQuality::VeryLow && settings.textureQuality <= sharpest) {
        Graphics::SetSkippedMipLevels(static_cast<int>(sharpest) - static_cast<int>(settings.textureQuality));
    }
    // Divides the resolution noted at start, not the current one, so applying `Medium` twice still
    // gives half the size and not a quarter.
    Screen::SetResolution(Vec2(defaultResolution) / DivisorOf(settings.resolutionDivide), Screen::IsFullScreen());
}

}  // namespace MySystem::SettingSys::Graphic
