/*
 * Carries a map's light between the asset and the scene: Editor_Setup reads it from the current
 * lighting, and ApplyLighting writes it back.
 */
#include "combat/levels/LevelMapAsset.h"

#include "engine/navigation/NavMeshData.h"
#include "engine/render/Texture.h"

namespace GamePlays::VeltrixFighter {

void LevelMapAsset::Describe(Type<LevelMapAsset>& type) {
    type.Field("levelMapResource", &LevelMapAsset::levelMapResource)
        .Field("levelMapPrefab", &LevelMapAsset::levelMapPrefab)
        .Field("navMeshData", &LevelMapAsset::navMeshData)
        .Field("skyboxMat", &LevelMapAsset::skyboxMat)
        .Field("customReflection", &LevelMapAsset::customReflection)
        .Field("ambientMode", &LevelMapAsset::ambientMode)
        .Field("ambientSkyColor", &LevelMapAsset::ambientSkyColor)
        .Field("ambientEquatorColor", &LevelMapAsset::ambientEquatorColor)
        .Field("ambientGroundColor", &LevelMapAsset::ambientGroundColor);
}

void LevelMapAsset::ApplyLighting() const {
    if (!skyboxMat) return;
    // The values are matched by position, so their order must follow the fields of Lighting. The
    // ambient mode and colours are replaced along with the sky.
    Lighting::Current() = {skyboxMat,       customReflection,    ambientMode,
                           ambientSkyColor, ambientEquatorColor, ambientGroundColor};
}

void LevelMapAsset::Editor_Setup() {
    const Lighting& lighting = Lighting::Current();
    // Taken while the scene has no sky, this leaves an asset whose ApplyLighting does nothing.
    skyboxMat = lighting.skybox;
    customReflection = lighting.customReflection;
    ambientMode = lighting.ambientMode;
    ambientSkyColor = lighting.ambientSkyColor;
    ambientEquatorColor = lighting.ambientEquatorColor;
    ambientGroundColor = lighting.ambientGroundColor;
}

}  // namespace GamePlays::VeltrixFighter
