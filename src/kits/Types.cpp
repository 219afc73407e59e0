#include "kits/Types.h"

#include "engine/data/TypeRegistry.h"
#include "kits/local/PlaceholderAdView.h"
#include "kits/local/StandInSettings.h"

namespace Kits {

void RegisterKitTypes(Engine::TypeRegistry& types) {
    types.Add<PlaceholderAdView>();
    types.Add<StandInSettings>();
}

}  // namespace Kits
