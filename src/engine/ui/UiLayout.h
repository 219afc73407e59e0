#pragma once

#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiStyle.h"

namespace Engine {

class Canvas;
class SceneObject;

/// An active UI object as it lies on the screen, with what it inherits from those above it.
struct UiNode {
    /// Whether the pixel lies in its rectangle and is not cut off.
    bool Covers(Vec2 pixel) const;

    Ref<SceneObject> object;
    Vec2 size{0};
    UiTransform transform;
    float canvasScale = 1;
    /// In pixels.
    UiBox clip;
    UiMaterial material;
    bool blocksPointer = true;
};

/// Where everything on the canvases lies at one moment. It is worked out on demand, and needs no window.
class UiLayout {
public:
    /// The canvases come back to front.
    explicit UiLayout(std::span<const Ref<Canvas>> canvases);

    static Vec2 SizeOf(SceneObject& object);

    /// Back to front.
    std::span<const UiNode> Nodes() const { return nodes; }
    /// Null for an object that is inactive or on no canvas.
    const UiNode* Find(const SceneObject& object) const;
    /// The foremost object that takes a press on the pixel; null when there is none.
    const UiNode* HitTest(Vec2 pixel) const;
    /// Whether the node is an interactable control with nothing but its own children in front of its middle.
    bool IsUsable(const UiNode& node) const;

private:
    bool IsCovered(const UiNode& node) const;
    void Add(UiNode node);

    std::vector<UiNode> nodes;
};

}  // namespace Engine
