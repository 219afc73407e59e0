/*
 * Holds the player's graphics choices as plain values, which `GraphicSettingManager` turns into
 * engine calls.
 */
#pragma once

#include "framework/data/IData.h"

namespace MySystem::SettingSys::Graphic {

enum class Graphic_ResolutionDivide { Default, VeryLow, Low, Medium, High, VeryHigh };
// `Default` is -1 so that `Low` to `High` are 0 to 2, the numbers that are cast straight to
// `ShadowMode`.
enum class Graphic_ShadowQuality { Default = -1, Low, Medium, High };
// The order counts: the distance from `VeryHigh` is the number of mip levels to skip.
enum class Graphic_TextureQuality { Default, VeryLow, Low, Medium, High, VeryHigh };
enum class Graphic_ModelQuality { Default, Low, Medium, High };
enum class Graphic_EffectQuality { None, Low, Medium, High };

/// A change takes effect at `GraphicSettingManager::UpdateQuality`.
class GraphicSettingData : public IData {
public:
    static void Describe(Type<GraphicSettingData>& type);
    static Ref<GraphicSettingData> Instance();

    void Initialize() override;

    int targetFrameRate = 60;
    // Used until `Initialize` replaces it with the engine's current level.
    int qualityLevel = 2;
    Graphic_ResolutionDivide resolutionDivide = Graphic_ResolutionDivide::Default;
    Graphic_ShadowQuality shadowQuality = Graphic_ShadowQuality::Default;
    Graphic_TextureQuality textureQuality = Graphic_TextureQuality::Default;

    // Saved, but applied by nothing.
    Graphic_ModelQuality modelQuality = Graphic_ModelQuality::Default;
    Graphic_EffectQuality effectQuality = Graphic_EffectQuality::Medium;
    bool enable_PostProcessing = false;
};

}  // namespace MySystem::SettingSys::Graphic
