/*
 * Builds an instance from a template file or by copying a live object, then hands the detached
 * tree to the `World`, which takes ownership. Each build reads the hierarchy afresh, whereas
 * `LoadTemplate` returns one tree shared through the asset cache that never passes through
 * `Admit`.
 */
#include "engine/scene/Templates.h"

#include "engine/assets/Assets.h"
#include "engine/core/AppLocal.h"
#include "engine/scene/HierarchyBuilder.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

SceneObject& Admit(std::unique_ptr<SceneObject> tree, SceneObject* parent, const std::optional<Placement>& placement) {
    if (placement) {
        // The tree is still detached, so a world placement is first expressed in the parent's
        // space: under a parent turned by 90 degrees, a placement of 120 about the same axis
        // becomes a local 30.
        tree->SetLocalPosition(parent ? parent->ToLocalPoint(placement->position) : placement->position);
        tree->SetLocalRotation(parent ? Inverse(parent->Rotation()) * placement->rotation : placement->rotation);
    }
    return AppLocal<World>().Admit(std::move(tree), parent);
}

}  // namespace

bool HasTemplate(std::string_view key) {
    return Assets::HasDocument(TemplateFile(key));
}

SceneObject& LoadTemplate(std::string_view key) {
    const auto build = [](const std::string& file) -> std::shared_ptr<void> { return HierarchyBuilder::Build(file); };
    return *static_cast<SceneObject*>(Assets::Cached(TemplateFile(key), typeid(SceneObject), build).get());
}

SceneObject& Instantiate(std::string_view key, SceneObject* parent, std::optional<Placement> placement) {
    return Admit(HierarchyBuilder::Build(TemplateFile(key)), parent, placement);
}

Task<Ref<SceneObject>> InstantiateAsync(std::string key, Ref<SceneObject> parent) {
    // Asked before the wait, because a parent destroyed meanwhile would test false afterwards,
    // just like no parent at all, and the instance would become a root.
    const bool hasParent = static_cast<bool>(parent);
    co_await NextFrame();
    co_return Instantiate(key, hasParent ? &*parent : nullptr);
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent, std::optional<Placement> placement) {
    return Admit(HierarchyBuilder::Copy(original), parent, placement);
}

}  // namespace Engine
