#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Where a new instance stands, in the world, by the time that its handlers run.
struct Placement {
    Vec3 position{0};
    Quat rotation = noRotation;
};

// A template's key is its path under content/templates/, or an address from the project's settings. A fault in it is
// an `EngineError`, after which nothing of the instance remains.

bool HasTemplate(std::string_view key);
/// The template itself: objects whose settings can be read but which never get a handler. "@key" in content.
SceneObject& LoadTemplate(std::string_view key);

/// Without a placement, the instance has the template's local transform.
SceneObject& Instantiate(std::string_view key, SceneObject* parent = nullptr, std::optional<Placement> placement = {});
/// Fails if the parent is destroyed in the meantime.
Task<Ref<SceneObject>> InstantiateAsync(std::string key, Ref<SceneObject> parent);

/// Another instance of a template or of an object in a scene, as content wrote it: later changes are not copied.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr,
                         std::optional<Placement> placement = {});

/// The same for a component's object. Returns the counterpart of that component.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, SceneObject* parent = nullptr, std::optional<Placement> placement = {}) {
    const SceneObject& copy = Instantiate(original.Owner(), parent, placement);
    return copy.Require<T>();
}

}  // namespace Engine
