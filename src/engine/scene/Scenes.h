#pragma once

#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace Engine {

/// One scene is open at a time. Another replaces it, bar the objects that are kept, at the end of a frame.
namespace Scenes {

/// Builds the scene now, which may throw, and opens it at the end of the frame.
void Load(std::string_view key);
/// The key of the scene with this build index. Throws when there is none.
const std::string& KeyOf(int buildIndex);

/// The first active object of that name or tag, in hierarchy order.
Ref<SceneObject> Find(std::string_view name);
Ref<SceneObject> FindWithTag(std::string_view tag);
std::span<SceneObject* const> Roots();

template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> all;
    for (const SceneObject* root : Roots()) {
        if (!root->IsActive() && inactive == Inactive::Skip) continue;
        for (const Ref<T>& component : root->GetComponentsInChildren<T>(inactive)) all.push_back(component);
    }
    return all;
}

}  // namespace Scenes

/// Builds a scene over the next frames, and holds it back until it is activated.
class SceneLoad : public Object {
public:
    explicit SceneLoad(std::string key) : loading(Run(std::move(key))) {}

    /// Reaches 0.9 when the scene is built, and 1 when it is open. Throws what made the load fail.
    float Progress();
    void Activate() { mayOpen = true; }

private:
    Task<> Run(std::string key);

    float progress = 0;
    bool mayOpen = false;
    Task<> loading;
};

}  // namespace Engine
