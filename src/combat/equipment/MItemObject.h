#pragma once

#include "framework/core/Prelude.h"

namespace MCharacterController {

/// Something that a character can carry.
class MItemObject : public Component {
public:
    virtual void Initialized() {}
    virtual void Use() {}
};

struct MItemAsset {};
struct MEquipmentAsset : MItemAsset {};

}  // namespace MCharacterController
