/*
 * Answers questions about the canvases by asking CanvasSystem for a layout and searching its
 * nodes. SizeOf is the exception: it works from the object and its parents alone, so it also
 * serves objects that are not shown. Nodes come parents first and back to front, which is why a
 * later match is the one in front.
 */
#include "engine/ui/Ui.h"

#include "engine/core/AppLocal.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiSelectable.h"

namespace Engine::Ui {
namespace {

UiLayout LayOut() {
    return AppLocal<CanvasSystem>().LayOut();
}

UiTransform TransformOf(SceneObject& object) {
    const UiLayout layout = LayOut();
    // The node points into `layout`, so the layout has to live until the transform is copied out.
    if (const UiNode* node = layout.Find(object)) return node->transform;
    throw EngineError("\"{}\" is not shown on a canvas", object.Name());
}

// Compares the last name first, then looks for the rest of the path among all the ancestors, so
// levels may be skipped. Without a slash, npos + 1 wraps to 0 and the whole path is the name.
bool Matches(Ref<SceneObject> object, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (!object || object->Name() != path.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    for (SceneObject* above = object->Parent(); above; above = above->Parent()) {
        if (Matches(above, path.substr(0, slash))) return true;
    }
    return false;
}

}  // namespace

Ref<SceneObject> FindVisible(std::string_view name) {
    const UiLayout layout = LayOut();
    Ref<SceneObject> foremost;
    for (const UiNode& node : layout.Nodes()) {
        // The origin is the middle of the rectangle in pixels, and Covers tests it against the
        // clip too, so an object scrolled out of view does not count.
        const bool isVisible = node.material.tint.a > 0 && node.Covers(node.transform.origin);
        if (isVisible && Matches(node.object, name)) foremost = node.object;
    }
    return foremost;
}

std::vector<Ref<SceneObject>> ReachableControls() {
    const UiLayout layout = LayOut();
    std::vector<Ref<SceneObject>> controls;
    for (const UiNode& node : layout.Nodes()) {
        if (layout.IsUsable(node) && node.Covers(node.transform.origin)) controls.push_back(node.object);
    }
    return controls;
}

Ref<SceneObject> HitTest(Vec2 pixel) {
    const UiLayout layout = LayOut();
    const UiNode* hit = layout.HitTest(pixel);
    return hit ? hit->object : nullptr;
}

bool IsCovered(Vec2 pixel) {
    const UiLayout layout = LayOut();
    return std::ranges::any_of(layout.Nodes(), [&](const UiNode& node) {
        return node.material.tint.a > 0 && node.object->GetComponent<UiGraphic>() && node.Covers(pixel);
    });
}

Ref<SceneObject> Selected() {
    CanvasSystem& canvases = AppLocal<CanvasSystem>();
    // Settling comes first, so that the answer is the selection as it stands against the present
    // layout.
    canvases.selection.Settle(canvases.LayOut());
    return canvases.selection.Selected();
}

Vec2 SizeOf(SceneObject& object) {
    return UiLayout::SizeOf(object);
}

Vec2 ScreenCenter(SceneObject& object) {
    return TransformOf(object).origin;
}

Vec2 ToLocal(SceneObject& object, Vec2 pixel) {
    return TransformOf(object).ToLocal(pixel);
}

}  // namespace Engine::Ui
