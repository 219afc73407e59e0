#pragma once

#include <optional>

#include "engine/core/AppLocal.h"
#include "engine/core/EngineError.h"
#include "engine/core/TypeName.h"

namespace Kits {

/// What serves a kit's interface unless something else was bound. Bindings.cpp has one for each interface.
template <class Kit>
Kit& DefaultBinding();

namespace Detail {
template <class Kit>
struct Binding {
    std::optional<Kit*> kit;
};
}  // namespace Detail

/// Has `kit` serve the interface until the application ends; null stands for a device without that service. Call it
/// before the game first asks for the kit.
template <class Kit>
void Bind(Kit* kit) {
    Engine::AppLocal<Detail::Binding<Kit>>().kit = kit;
}

/// Null on a device without that service.
template <class Kit>
Kit* Find() {
    const std::optional<Kit*>& bound = Engine::AppLocal<Detail::Binding<Kit>>().kit;
    return bound ? *bound : &DefaultBinding<Kit>();
}

/// Throws on a device without that service.
template <class Kit>
Kit& Get() {
    Kit* kit = Find<Kit>();
    if (!kit) throw Engine::EngineError("Nothing is bound to {}", Engine::TypeName(typeid(Kit)));
    return *kit;
}

}  // namespace Kits
