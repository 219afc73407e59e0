#pragma once

#include <memory>

#include "combat/levels/LevelMap.h"
#include "engine/render/Lighting.h"
#include "framework/core/ResourceFilePath.h"

namespace Engine {
class NavMeshData;
}

namespace GamePlays::VeltrixFighter {

/// A map: its scenery, where one can walk on it, and its light.
struct LevelMapAsset {
    static void Describe(Type<LevelMapAsset>& type);

    /// Gives the scene this light. Without a sky, the scene's light stays as it is.
    void ApplyLighting() const;
    /// Takes over the light that the scene has now.
    void Editor_Setup();

    ResourceFilePath levelMapResource;
    Ref<LevelMap> levelMapPrefab;
    std::shared_ptr<const NavMeshData> navMeshData;
    std::shared_ptr<Sky> skyboxMat;
    std::shared_ptr<Texture> customReflection;
    AmbientMode ambientMode = AmbientMode::Trilight;
    Color ambientSkyColor, ambientEquatorColor, ambientGroundColor;
};

}  // namespace GamePlays::VeltrixFighter
