#pragma once

#include <optional>

#include "engine/ui/UiRect.h"
#include "framework/core/Prelude.h"

namespace GameFlows::MainFlow::Ui::GamePlays {

/// Shows the way to the nearest enemy while none is both near and in view.
class UiEnemyPointer : public Component {
public:
    static void Describe(Type<UiEnemyPointer>& type);

private:
    void OnEnable() override;
    void OnAfterFrame() override;

    /// Degrees to the right of where the camera looks; nothing when the player needs no help.
    std::optional<float> Bearing() const;

    /// Points up when it is not turned.
    Ref<UiRect> dial;
    /// An enemy within this many metres of the hero, and degrees of the view's middle, needs no pointing out.
    float nearDistance = 11, viewAngle = 42;
    /// Seconds before it fades in, so that it does not flicker in a brawl.
    float delay = 0.8f;
    float fadeSeconds = 0.2f;

    float neededSeconds = 0;
};

}  // namespace GameFlows::MainFlow::Ui::GamePlays
