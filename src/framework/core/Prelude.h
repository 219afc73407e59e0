#pragma once

// The everyday parts of the engine, visible without qualification in each of the game's namespaces.

#include "engine/async/Task.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Type.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace MySystem {
using namespace Engine;
}
namespace MCharacterController {
using namespace MySystem;
}
namespace GamePlays {
using namespace MySystem;
}
namespace GameFlows {
using namespace MySystem;
}
