#pragma once

#include "framework/core/Prelude.h"

namespace MCharacterController {

/// Marks an object that can carry items. It keeps none yet.
class MInventoryManager : public Component {};

}  // namespace MCharacterController
