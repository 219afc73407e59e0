/*
 * Looks up the tagged player once, then switches the light by distance in each frame.
 */
#include "elements/scene/LightOptimize.h"

#include "engine/scene/Scenes.h"

namespace MySystem {

void LightOptimize::Describe(Type<LightOptimize>& type) {
    type.Field("availableDistance", &LightOptimize::availableDistance);
}

void LightOptimize::OnFirstFrame() {
    Lightcomponent = Owner().Require<Light>();
    Player = Scenes::FindWithTag("Player");
    if (!Player) DestroyComponent();
}

void LightOptimize::OnFrame() {
    if (!Player) return;
    Distance = Length(Player->Position() - Owner().Position());
    // At exactly the limit the light keeps its state. With a limit of 10, it is on at 9.9 and off
    // at 10.1.
    if (availableDistance != Distance) Lightcomponent->SetEnabled(availableDistance > Distance);
}

}  // namespace MySystem
