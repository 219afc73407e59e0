/*
 * Holds the trees of scene objects as raw pointers and drives the handlers of their components. A
 * component that starts running first waits for its first frame, and only then enters the lists
 * that the beats run through. Destruction is deferred: doomed objects and components collect until
 * `EndFrame`, which calls their handlers, frees them, and then opens the next scene if one is
 * waiting. Handlers may enable, disable or destroy things during a pass, so lists are walked by
 * index or from a copy.
 */
#include "engine/scene/World.h"

#include "engine/async/Scheduler.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"

namespace Engine {

SceneObject& World::Admit(std::unique_ptr<SceneObject> tree, SceneObject* parent) {
    // The sibling list's raw pointer holds the object from here on, until `Free` wraps it in a
    // `unique_ptr` again.
    SceneObject& object = *tree.release();
    object.parent = parent;
    object.isInWorld = !parent;
    object.Siblings().push_back(&object);
    object.MarkMoved();
    object.RefreshActive();
    return object;
}

void World::RunFirstFrames() {
    // Those that are enabled on the way join the end of the list, and have their turn in this frame too.
    size_t next = 0;
    while (next < awaitingFirstFrame.size()) {
        Component* component = awaitingFirstFrame[next++].Get();
        // One that stopped before its turn is dropped, and queued again by `RefreshLists` when it
        // next runs. One that was stopped and restarted may stand here twice, and the flag skips
        // its second entry.
        if (!component || !component->isRunning || component->hadFirstFrame) continue;
        // Must precede `RefreshLists`, which would otherwise queue the component again instead of
        // listing it for the beats.
        component->hadFirstFrame = true;
        RefreshLists(*component);
        Guarded([&] { component->OnFirstFrame(); });
    }
    awaitingFirstFrame.clear();
}

void World::Run(Component::Beat beat, void (Component::*handler)()) {
    std::vector<Component*>& list = lists[beat];
    // Gaps are closed only between passes, and the places are renumbered with them: in [A, null,
    // B], B moves from place 2 to 1.
    if (std::erase(list, nullptr) > 0) {
        for (size_t i = 0; i < list.size(); ++i) list[i]->places[beat] = static_cast<int>(i);
    }
    // The count is fixed up front, so a component listed by a handler waits for the next run.
    // Indexing survives the list growing, and one unlisted during the pass reads as null.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        if (Component* component = list[i]) Guarded([&] { (component->*handler)(); });
    }
}

void World::RefreshLists(Component& component) {
    if (!component.hadFirstFrame) {
        if (component.isRunning) awaitingFirstFrame.emplace_back(component);
        return;
    }
    for (const auto beat : {Component::physicsStep, Component::frame, Component::afterFrame}) {
        if (!component.isRunning) {
            Unlist(component, beat);
        } else if (component.places[beat] == Component::unlisted) {
            component.places[beat] = static_cast<int>(lists[beat].size());
            lists[beat].push_back(&component);
        }
    }
}

void World::Unlist(Component& component, Component::Beat beat) {
    // Leaves a null instead of erasing, so the places of the others, and a pass that is under way,
    // stay correct.
    if (component.places[beat] >= 0) lists[beat][std::exchange(component.places[beat], Component::unlisted)] = nullptr;
}

template <class Handler>
void World::Broadcast(const Handler& handler) {
    // Gathered before the first call, so handlers can change the hierarchy without upsetting the
    // walk. Those that an earlier handler stopped are skipped below.
    std::vector<Component*> audience;
    for (const SceneObject* root : roots) {
        root->Visit(Inactive::Skip, [&](const SceneObject& object) {
            for (const auto& component : object.components) audience.push_back(component.get());
        });
    }
    for (Component* component : audience) {
        if (component->isRunning) Guarded([&] { handler(*component); });
    }
}

void World::NotifyFocus(bool hasFocus) {
    Broadcast([=](Component& component) { component.OnFocus(hasFocus); });
}

void World::NotifyPause(bool isPaused) {
    Broadcast([=](Component& component) { component.OnPause(isPaused); });
}

void World::DrawGizmos() {
    Broadcast([](Component& component) { component.OnDrawGizmos(); });
}

void World::EndFrame() {
    DestroyDoomed();
    if (nextScene) OpenNextScene();
}

// A waiting scene is dropped first. The loop repeats because a handler may create new roots while
// the old ones go.
void World::DestroyAll() {
    nextScene.reset();
    while (!roots.empty()) {
        doomedObjects.assign(roots.begin(), roots.end());
        DestroyDoomed();
    }
}

void World::DestroyDoomed() {
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        // The lists are emptied before any handler runs, so whatever a handler dooms lands in the
        // fresh ones and gets another round.
        const std::vector<Ref<SceneObject>> objects = std::exchange(doomedObjects, {});
        std::vector<Ref<Component>> components = std::exchange(doomedComponents, {});
        // The loop that calls `OnDestroy` dereferences without a test, so dead references have to
        // leave here.
        std::erase_if(components, [](const Ref<Component>& component) { return !component; });

        for (const Ref<SceneObject>& object : objects) {
            if (!object) continue;
            object->isDying = true;
            object->RefreshActive();
        }
        // Gathered only now, since an `OnDisable` may have moved a child to safety.
        for (const Ref<SceneObject>& object : objects) {
            if (object)
                std::ranges::copy(object->GetComponentsInChildren<Component>(Inactive::Include),
                                  std::back_inserter(components));
        }
        for (const Ref<Component>& component : components) {
            // A component can be listed twice, once by itself and once through its object, but the
            // flag lets `OnDestroy` run only once. One that was never created gets no call.
            if (std::exchange(component->isDestroyed, true) || !component->isCreated) continue;
            component->RefreshRunning();
            Guarded([&] { component->OnDestroy(); });
        }
        Free(objects, components);
    }
}

void World::Free(const std::vector<Ref<SceneObject>>& objects, const std::vector<Ref<Component>>& components) {
    // Keeps everything alive until the function returns, after the jobs have been swept.
    std::vector<std::unique_ptr<Object>> remains;
    for (const Ref<Component>& component : components) {
        if (!component) continue;
        SceneObject& owner = *component->owner;
        auto& siblings = owner.components;
        const auto held = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
        component->Retire();
        remains.push_back(std::move(*held));
        siblings.erase(held);
        owner.MarkAudiencesStale();
    }
    for (const Ref<SceneObject>& object : objects) {
        if (!object) continue;
        std::erase(object->Siblings(), object.Get());
        remains.emplace_back(object.Get());
        object->Visit(Inactive::Include, [](SceneObject& each) { each.Retire(); });
    }
    // Their tasks end while their memory is still there for the destructors of those tasks' locals.
    AppLocal<Scheduler>().SweepJobs();
}

void World::OpenNextScene() {
    // Moved out at once, so a scene that a parting handler requests is stored for a later
    // `EndFrame` and does not overwrite this one.
    const std::unique_ptr<SceneObject> scene = std::move(nextScene);
    // What the old scene makes as it goes, such as a parting effect, goes with it.
    while (!std::ranges::all_of(roots, &SceneObject::isKept)) {
        for (SceneObject* root : roots) {
            if (!root->isKept) root->Destroy();
        }
        DestroyDoomed();
    }

    std::vector<Component*> arriving;
    // Only the children arrive. The holder, emptied here, is deleted at the end of this function.
    for (SceneObject* root : std::exchange(scene->children, {})) {
        root->parent = nullptr;
        root->isInWorld = true;
        roots.push_back(root);
        if (root->isActiveSelf) root->SpreadActive(true, arriving);
    }
    // Two passes, so that every arriving component has been created before the first one starts to
    // run.
    for (Component* component : arriving) component->CreateOnce();
    for (Component* component : arriving) component->RefreshRunning();
}

}  // namespace Engine
