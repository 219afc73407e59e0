#pragma once

#include "framework/core/Prelude.h"

namespace Engine {
class TrailRenderer;
}

namespace MCharacterController {

/// Lays a trail while the attack object beside it is switched on.
class MMeleeAttackFx : public Component {
public:
    static void Describe(Type<MMeleeAttackFx>& type);

protected:
    void OnFirstFrame() override;
    void OnDisable() override { SetEmitting(false); }

private:
    void SetEmitting(bool value) const;

    Ref<TrailRenderer> trailRenderer;
};

}  // namespace MCharacterController
