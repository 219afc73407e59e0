#pragma once

#include "framework/core/Prelude.h"

namespace Engine {
class FeedbackPlayer;
class TrailRenderer;
}  // namespace Engine

namespace MCharacterController {

/// Lays a trail while the attack object beside it is switched on, and plays `swingMMF` as it begins.
class MMeleeAttackFx : public Component {
public:
    static void Describe(Type<MMeleeAttackFx>& type);

protected:
    void OnFirstFrame() override;
    void OnDisable() override { SetEmitting(false); }

private:
    void OnSwing();
    void SetEmitting(bool value) const;

    Ref<TrailRenderer> trailRenderer;
    Ref<FeedbackPlayer> swingMMF;
};

}  // namespace MCharacterController
