#pragma once

#include "combat/gameplay/IGamePlayBehaviour.h"

namespace Engine {
class VirtualCamera;
}

namespace GamePlays::VeltrixFighter {

/// The root of a map's template: the scenery that several levels share.
class LevelMap : public Component, public IGamePlayBehaviour {
public:
    static void Describe(Type<LevelMap>& type);

    Ref<SceneObject> PlayerSpawnTrans() const { return playerSpawnTrans; }
    /// On while the level waits to start.
    Ref<VirtualCamera> PreviewCM() const { return previewCM; }

    bool CreateLevel(int levelIndex) override;
    Task<bool> CreateLevelAsync(int levelIndex) final;
    void StartLevel() override;

private:
    Ref<SceneObject> playerSpawnTrans;
    Ref<VirtualCamera> previewCM;
};

}  // namespace GamePlays::VeltrixFighter
