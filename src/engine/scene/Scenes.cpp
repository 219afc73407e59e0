/*
 * Opens scenes, at once or spread over frames, and finds objects in the open one. Both ways of
 * loading build a detached tree and hand it to World, which replaces the scene.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/ProjectSettings.h"
#include "engine/core/AppLocal.h"
#include "engine/scene/HierarchyBuilder.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

Ref<SceneObject> FindBy(const std::string& (SceneObject::*property)() const, std::string_view value) {
    Ref<SceneObject> found;
    for (const SceneObject* root : Scenes::Roots()) {
        root->Visit(Inactive::Skip, [&](SceneObject& object) {
            // Visit cannot be stopped, so the first match is kept by the test on found. It also
            // calls a switched-off root, hence the test for being active.
            if (!found && object.IsActive() && (object.*property)() == value) found = object;
        });
    }
    return found;
}

}  // namespace

void Scenes::Load(std::string_view key) {
    AppLocal<World>().ReplaceScene(HierarchyBuilder::Build(key));
}

const std::string& Scenes::KeyOf(int buildIndex) {
    const std::vector<std::string>& scenes = ProjectSettings::Get().scenes;
    if (buildIndex < 0 || buildIndex >= std::ssize(scenes)) throw EngineError("No scene has the index {}", buildIndex);
    return scenes[buildIndex];
}

Ref<SceneObject> Scenes::Find(std::string_view name) {
    return FindBy(&SceneObject::Name, name);
}
Ref<SceneObject> Scenes::FindWithTag(std::string_view tag) {
    return FindBy(&SceneObject::Tag, tag);
}
std::span<SceneObject* const> Scenes::Roots() {
    return AppLocal<World>().Roots();
}

float SceneLoad::Progress() {
    // Asked for only so that an error from the finished load is thrown to the caller.
    if (loading.IsDone()) loading.Result();
    return progress;
}

Task<> SceneLoad::Run(std::string key) {
    co_await NextFrame();
    // The result is dropped; the call fills the cache, a frame ahead of the build.
    ExpandedHierarchy(key);
    progress = 0.3f;
    co_await NextFrame();
    std::unique_ptr<SceneObject> scene = HierarchyBuilder::Build(key);
    progress = 0.9f;
    // Until Activate is called, the built scene is owned by this coroutine.
    co_await Until([this] { return mayOpen; });
    AppLocal<World>().ReplaceScene(std::move(scene));
    co_await NextFrame();
    progress = 1;
}

}  // namespace Engine
