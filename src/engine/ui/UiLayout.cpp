/*
 * Turns the tree of objects under each canvas into a flat list of nodes with size, transform, clip
 * and look, and answers hit tests from it. Add goes down the tree: PlaceChildren sizes the
 * children, LineUp rearranges them if the parent has a LayoutGroup, and each child starts as a
 * copy of its parent's node. Parents therefore come before their children and what is in front
 * comes later, an order that HitTest and IsCovered depend on.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiHandlers.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSelectable.h"
#include "engine/ui/UiText.h"

namespace Engine {
namespace {

struct Slot {
    SceneObject* object = nullptr;
    const UiRect* rect = nullptr;
    /// From the middle of the parent.
    Vec2 center{0};
    Vec2 size{0};

    bool JoinsGroup() const { return !rect || !rect->ignoreLayout; }
    // Along the given axis: a child without a rectangle, or one with no positive length that does
    // not hug its content.
    bool Stretches(int axis) const { return !rect || (rect->size[axis] <= 0 && !rect->hug); }
};

float GroupLength(SceneObject& object, const LayoutGroup& group, Vec2 size);

Slot Place(SceneObject& object, Vec2 room) {
    const UiRect* rect = object.GetComponent<UiRect>().Get();
    if (!rect) return {&object, nullptr, {0, 0}, room};

    // Chosen for each axis: a positive size stands as it is, while zero or less is added to the
    // share of the room. With a room of 300 and a share of 1, a size of -20 gives 280.
    Vec2 size =
        glm::mix(glm::max(room * rect->share + rect->size, 0.0f), rect->size, glm::greaterThan(rect->size, {0, 0}));
    if (rect->hug) {
        if (const auto group = object.GetComponent<LayoutGroup>()) {
            // When hugging, the rectangle's own size is a margin on top: a content of 80 with a
            // size of 10 gives 90.
            size[group->MainAxis()] = GroupLength(object, *group, size) + rect->size[group->MainAxis()];
        } else if (const auto text = object.GetComponent<UiText>()) {
            size.x = text->PreferredWidth() + rect->size.x;
        }
    }
    // The anchor spreads the free room: with a room of 300 and a size of 100, left gives -100, the
    // centre 0 and right 100. `at` is in units, `slide` in shares of the room.
    return {&object, rect, (AnchorShare(rect->anchor) - 0.5f) * (room - size) + rect->at + rect->slide * room, size};
}

/// The length that a group needs for its padding, its gaps and the children that have a length of their own.
float GroupLength(SceneObject& object, const LayoutGroup& group, Vec2 size) {
    const int axis = group.MainAxis();
    float length = 0;
    int count = 0;
    for (SceneObject* child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        const Slot slot = Place(*child, size - 2.0f * group.padding);
        if (!slot.JoinsGroup()) continue;
        if (!slot.Stretches(axis)) length += slot.size[axis];
        // A stretching child adds no length but still counts for the gaps. Lengths of 100 and 50
        // plus one stretching child, with a spacing of 10 and a padding of 5, need 150 + 10 + 20 =
        // 180.
        ++count;
    }
    return length + 2 * group.padding[axis] + group.spacing * static_cast<float>(std::max(0, count - 1));
}

void LineUp(std::span<Slot> children, SceneObject& parent, const LayoutGroup& group, Vec2 parentSize) {
    const int axis = group.MainAxis();
    const Vec2 room = parentSize - 2.0f * group.padding;
    const Vec2 align = AnchorShare(group.align);
    const float spare = parentSize[axis] - GroupLength(parent, group, parentSize);
    const auto stretching =
        std::ranges::count_if(children, [&](const Slot& child) { return child.JoinsGroup() && child.Stretches(axis); });

    // Stretching children use up the spare length, so the row starts at the edge; otherwise the
    // alignment divides it. A negative spare with centre alignment sticks out equally at both
    // ends.
    float cursor = -room[axis] / 2 + (stretching > 0 ? 0 : spare * align[axis]);
    for (Slot& child : children) {
        if (!child.JoinsGroup()) continue;
        // Placed anew, because the first placing did not take the padding off the room.
        child = Place(*child.object, room);
        // This child was itself counted in `stretching`, so the divisor is at least one.
        if (child.Stretches(axis)) child.size[axis] = std::max(0.0f, spare) / static_cast<float>(stretching);
        // Replaces the centre from Place, so neither anchor nor slide has a say inside a group.
        // `at` is added afterwards without touching the cursor, so it shifts this child and not
        // its neighbours.
        child.center = (align - 0.5f) * (room - child.size);
        child.center[axis] = cursor + child.size[axis] / 2;
        if (child.rect) child.center += child.rect->at;
        cursor += child.size[axis] + group.spacing;
    }
}

std::vector<Slot> PlaceChildren(SceneObject& parent, Vec2 parentSize) {
    std::vector<Slot> children;
    for (SceneObject* child : parent.Children()) {
        // A canvas inside another is laid out on the screen, in its own turn.
        if (child->IsActiveSelf() && !child->GetComponent<Canvas>()) children.push_back(Place(*child, parentSize));
    }
    if (const auto group = parent.GetComponent<LayoutGroup>()) LineUp(children, parent, *group, parentSize);
    return children;
}

bool TakesPresses(const UiNode& node) {
    // A CanvasGroup that lets the pointer through clears the flag for everything below it as well,
    // whatever handlers are there.
    if (!node.object || !node.blocksPointer) return false;
    const auto image = node.object->GetComponent<UiImage>();
    return (image && image->IsEnabled() && image->blocksPointer) || HasHandler<IPointerHandler>(*node.object) ||
           HasHandler<IDragHandler>(*node.object);
}

}  // namespace

bool UiNode::Covers(Vec2 pixel) const {
    // The clip is in pixels and the size in the object's own units, hence the two spaces.
    return clip.Contains(pixel) && UiBox::Around({0, 0}, size).Contains(transform.ToLocal(pixel));
}

UiLayout::UiLayout(std::span<const Ref<Canvas>> canvases) {
    const Vec2 screen(Screen::Size());
    for (const Ref<Canvas>& canvas : canvases) {
        const float scale = canvas->PixelsPerUnit();
        // The root's origin is the middle of the screen, its basis turns canvas units into pixels,
        // and its clip is the whole screen.
        Add({canvas->Owner(), canvas->Size(), {glm::mat2(scale), screen / 2.0f}, scale, {{0, 0}, screen}});
    }
}

void UiLayout::Add(UiNode node) {
    SceneObject& object = *node.object;
    if (const auto group = object.GetComponent<CanvasGroup>()) {
        node.material.tint.a *= group->alpha;
        node.blocksPointer &= group->blocksPointer;
    }
    if (const auto selectable = object.GetComponent<UiSelectable>()) {
        node.material = node.material * selectable->CurrentLook();
    }
    nodes.push_back(node);

    const auto rect = object.GetComponent<UiRect>();
    // Comes after the push, so the clip applies to the children and not to the object itself. A
    // turned rectangle clips by its upright bounds.
    if (rect && rect->clip) node.clip = node.clip.Within(node.transform.ScreenBounds(node.size));
    for (const Slot& slot : PlaceChildren(object, node.size)) {
        const UiPose pose = slot.rect ? slot.rect->pose : UiPose();
        const float angle = slot.rect ? slot.rect->angle : 0;
        const float zoom = slot.rect ? slot.rect->zoom : 1;
        const Vec2 scale = Vec2(slot.object->LocalScale()) * pose.scale * zoom;
        UiNode child = node;
        child.object = slot.object;
        child.size = slot.size;
        // Takes in the zoom but not the pose or the local scale, which affect the transform alone.
        child.canvasScale *= zoom;
        child.transform = node.transform.Child(slot.center + pose.offset, scale, angle + pose.angle);
        child.material.tint.a *= Clamp01(pose.alpha);
        Add(child);
    }
}

Vec2 UiLayout::SizeOf(SceneObject& object) {
    if (const auto canvas = object.GetComponent<Canvas>()) return canvas->Size();
    const Ref<SceneObject> parent = object.Parent();
    if (!parent) return Place(object, {0, 0}).size;

    const Vec2 parentSize = SizeOf(*parent);
    // The siblings are placed too, since in a group the length of a stretching child depends on
    // them.
    for (const Slot& slot : PlaceChildren(*parent, parentSize)) {
        if (slot.object == &object) return slot.size;
    }
    // Reached by an inactive object, which PlaceChildren leaves out; it is measured as if it stood
    // outside a group.
    return Place(object, parentSize).size;
}

const UiNode* UiLayout::Find(const SceneObject& object) const {
    const auto found = std::ranges::find_if(nodes, [&](const UiNode& node) { return node.object == &object; });
    return found == nodes.end() ? nullptr : &*found;
}

const UiNode* UiLayout::HitTest(Vec2 pixel) const {
    const auto hit = std::find_if(nodes.rbegin(), nodes.rend(),
                                  [&](const UiNode& node) { return node.Covers(pixel) && TakesPresses(node); });
    return hit == nodes.rend() ? nullptr : &*hit;
}

bool UiLayout::IsUsable(const UiNode& node) const {
    const auto control = node.object ? node.object->GetComponent<UiSelectable>() : nullptr;
    return control && control->IsActiveAndEnabled() && control->IsInteractable() && node.blocksPointer &&
           !IsCovered(node);
}

// The node must be an element of this layout's own list, because its address is compared with that
// of the hit to tell which is in front.
bool UiLayout::IsCovered(const UiNode& node) const {
    // One that is scrolled out of view is judged by the nearest place in its view.
    const UiBox view = node.clip.Grown(-1);
    // The view is a pixel smaller than the clip because Contains leaves out the far edges. With a
    // clip from 100 to 500, a middle at 640 is tested at 499.
    const UiNode* hit = HitTest(glm::max(view.min, glm::min(node.transform.origin, view.max)));
    if (!hit || hit <= &node || hit->object->IsWithin(*node.object)) return false;
    // For a control out of view, a hit with the same clip is a neighbour in the same scrolling
    // area and does not count; one with another clip lies over the area itself.
    return view.Contains(node.transform.origin) || hit->clip != node.clip;
}

}  // namespace Engine
