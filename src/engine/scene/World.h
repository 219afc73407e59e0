#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// Owns the scene objects and calls their handlers. The engine's own: the game uses `Scenes` and `Instantiate`.
class World : public Object {
public:
    /// Takes in a finished tree, and runs its creation handlers.
    SceneObject& Admit(std::unique_ptr<SceneObject> tree, SceneObject* parent);
    /// At the end of the frame, all that is not kept is destroyed, and the children of `scene` take its place.
    void ReplaceScene(std::unique_ptr<SceneObject> scene) { nextScene = std::move(scene); }
    std::span<SceneObject* const> Roots() const { return roots; }

    void RunFirstFrames();
    void RunPhysicsStep() { Run(Component::physicsStep, &Component::OnPhysicsStep); }
    void RunFrame() { Run(Component::frame, &Component::OnFrame); }
    void RunAfterFrame() { Run(Component::afterFrame, &Component::OnAfterFrame); }
    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool isPaused);
    void DrawGizmos();
    void EndFrame();
    void DestroyAll();

private:
    friend class Component;
    friend class SceneObject;

    void Run(Component::Beat beat, void (Component::*handler)());
    void RefreshLists(Component& component);
    void Unlist(Component& component, Component::Beat beat);
    template <class Handler>
    void Broadcast(const Handler& handler);
    void DestroyDoomed();
    void Free(const std::vector<Ref<SceneObject>>& objects, const std::vector<Ref<Component>>& components);
    void OpenNextScene();

    /// Owned.
    std::vector<SceneObject*> roots;
    std::unique_ptr<SceneObject> nextScene;
    /// In the order of enabling, with a null wherever one has left.
    std::array<std::vector<Component*>, Component::beatCount> lists;
    std::vector<Ref<Component>> awaitingFirstFrame;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    /// Scratch for the components that an activation touches.
    std::vector<Component*> affected;
};

}  // namespace Engine
