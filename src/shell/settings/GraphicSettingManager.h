#pragma once

#include "engine/platform/Screen.h"
#include "framework/data/AIngredientDataManager.h"
#include "shell/settings/GraphicSettingData.h"

namespace MySystem::SettingSys::Graphic {

class GraphicSettingManager : public AIngredientDataManager<GraphicSettingManager, GraphicSettingData> {
public:
    static void Describe(Type<GraphicSettingManager>& type);

    void FinishData() override { UpdateQuality(); }
    /// Applies the record to the engine.
    void UpdateQuality();

private:
    void LateAwake() override { defaultResolution = Screen::Resolution(); }
    std::shared_ptr<GraphicSettingData> ReferenceData() const override;
    void SetReferenceData(std::shared_ptr<GraphicSettingData> record) override;

    /// The quality level alone decides shadows, textures and resolution, and the record's own choices are ignored.
    bool usedURP = true;

    PixelSize defaultResolution{0};
};

}  // namespace MySystem::SettingSys::Graphic
