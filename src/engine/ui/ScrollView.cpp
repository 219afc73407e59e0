/*
 * Moves the content's `at` in answer to drags, the wheel and leftover momentum, all of which end
 * in MoveBy, where the limits are kept. Drag events move the content at once and also add up their
 * distance, from which OnFrame works out the speed that carries on after the release.
 */
#include "engine/ui/ScrollView.h"

#include <utility>

#include "engine/data/Type.h"
#include "engine/ui/Ui.h"

namespace Engine {

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::content)
        .Field("viewport", &ScrollView::viewport)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("wheelStep", &ScrollView::wheelStep)
        .Field("friction", &ScrollView::friction);
}

Vec2 ScrollView::ViewportSize() const {
    return Ui::SizeOf(Viewport());
}

void ScrollView::Reveal(SceneObject& object) {
    const Vec2 center = Ui::ToLocal(Viewport(), Ui::ScreenCenter(object));
    // Half the free room around the object. In a viewport 400 high an object of 100 has a slack of
    // 150, so a middle at 200 moves by -50. An object larger than the viewport has none and is
    // centred.
    const Vec2 slack = glm::max(ViewportSize() - Ui::SizeOf(object), 0.0f) / 2.0f;
    MoveBy(glm::clamp(center, -slack, slack) - center);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    isDragged = true;
    velocity = {0, 0};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Both ends are converted, so the difference is in canvas units whatever the scale of the
    // screen.
    const Vec2 moved = Ui::ToLocal(Viewport(), event.position) - Ui::ToLocal(Viewport(), event.position - event.delta);
    draggedThisFrame += moved;
    MoveBy(moved);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    isDragged = false;
}

void ScrollView::OnScroll(const PointerEvent& event) {
    // A list that does not scroll vertically takes the ordinary wheel as sideways movement.
    MoveBy(wheelStep * (vertical ? Vec2(-event.delta.x, event.delta.y) : Vec2(event.delta.y - event.delta.x, 0)));
}

void ScrollView::OnFrame() {
    constexpr float handSharpness = 20;
    constexpr float restSpeed = 5;
    const float deltaTime = Time::UnscaledDelta();
    const Vec2 dragged = std::exchange(draggedThisFrame, {0, 0});
    if (isDragged && deltaTime > 0) {
        // Blending towards the hand's speed evens out jumpy frames, and holding still before
        // letting go lets the momentum fade.
        velocity = Lerp(velocity, dragged / deltaTime, DampFactor(handSharpness, deltaTime));
    } else if (Length(velocity) > restSpeed) {
        MoveBy(velocity * deltaTime);
        velocity *= 1 - DampFactor(friction, deltaTime);
    }
}

void ScrollView::OnDisable() {
    isDragged = false;
    velocity = {0, 0};
}

void ScrollView::MoveBy(Vec2 offset) {
    if (!content) return;
    // Content that something else has put beyond its ends is not pulled back, only kept from going further.
    const Vec2 lowest = glm::min(glm::min(ViewportSize() - content->Size(), 0.0f), content->at);
    const Vec2 highest = glm::max(content->at, 0.0f);
    // The flags count as 0 or 1, so an axis that is switched off gets no offset.
    content->at = glm::clamp(content->at + offset * Vec2(horizontal, vertical), lowest, highest);
}

}  // namespace Engine
