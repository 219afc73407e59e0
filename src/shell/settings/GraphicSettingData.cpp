/*
 * Resets the graphics record to its member defaults, except for the quality level, which is taken
 * from the engine.
 */
#include "shell/settings/GraphicSettingData.h"

#include "engine/render/Graphics.h"
#include "shell/settings/GraphicSettingManager.h"

namespace MySystem::SettingSys::Graphic {

void GraphicSettingData::Describe(Type<GraphicSettingData>& type) {
    type.Base<IData>()
        .Field("TargetFrameRate", &GraphicSettingData::targetFrameRate)
        .Field("QualityLevel", &GraphicSettingData::qualityLevel)
        .Field("ResolutionDivide", &GraphicSettingData::resolutionDivide)
        .Field("ShadowQuality", &GraphicSettingData::shadowQuality)
        .Field("TextureQuality", &GraphicSettingData::textureQuality)
        .Field("ModelQuality", &GraphicSettingData::modelQuality)
        .Field("EffectQuality", &GraphicSettingData::effectQuality)
        .Field("Enable_PostProcessing", &GraphicSettingData::enable_PostProcessing);
}

Ref<GraphicSettingData> GraphicSettingData::Instance() {
    return DataOf<GraphicSettingManager>();
}

// The order matters. The assignment overwrites the whole object, base part included, so the
// engine's level has to be read after it, or the default of 2 would stay, and the base is
// initialised last so that its state survives.
void GraphicSettingData::Initialize() {
    *this = GraphicSettingData();
    qualityLevel = Graphics::QualityLevel();
    IData::Initialize();
}

}  // namespace MySystem::SettingSys::Graphic
