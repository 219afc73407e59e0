/*
 * Brings a scrolled list to rest on one of its children. OnEnable gathers the view, its content,
 * the layout group and the children, and the other methods work from what it stored. Next,
 * previous and the end of a drag choose a child and pass through GlideTo, which sets currentChild
 * and lerpTo. OnFrame then moves the content there step by step, and Arrive finishes the move.
 * isLerp says whether a glide is under way, so starting a drag clears it.
 */
#include "shell/ui/MyScrollSnapRect.h"

#include "engine/ui/Ui.h"

namespace MySystem::UiSys {

void MyScrollSnapRect::Describe(Type<MyScrollSnapRect>& type) {
    type.Field("nextBt", &MyScrollSnapRect::nextBt)
        .Field("preBt", &MyScrollSnapRect::preBt)
        .Field("maxShowChildCount", &MyScrollSnapRect::maxShowChildCount)
        .Field("minLerpDistance", &MyScrollSnapRect::minLerpDistance)
        .Field("lerpSpeed", &MyScrollSnapRect::lerpSpeed)
        .Field("minPointerMove", &MyScrollSnapRect::minPointerMove)
        .Field("usedPadding", &MyScrollSnapRect::usedPadding)
        .Field("isCenterAlignment", &MyScrollSnapRect::isCenterAlignment)
        .Field("scrollRect", &MyScrollSnapRect::scrollRect);
}

void MyScrollSnapRect::OnEnable() {
    if (!scrollRect) scrollRect = Owner().GetComponent<ScrollView>();
    if (!scrollRect) return;
    rectSize = scrollRect->ViewportSize();
    content = scrollRect->content;
    layoutGroup = content ? content->Owner().GetComponent<LayoutGroup>() : nullptr;
    if (!layoutGroup) return;

    isHorizontal = layoutGroup->direction == LayoutGroup::Direction::Row;
    childSpacing = layoutGroup->spacing;
    // This is a snapshot: children added to the content later are unknown here until OnEnable runs
    // again.
    childRects.assign(content->Owner().Children().begin(), content->Owner().Children().end());
    if (nextBt) nextBt->onClick.Add(this, &MyScrollSnapRect::OnClick_NextButton);
    if (preBt) preBt->onClick.Add(this, &MyScrollSnapRect::OnClick_PreviousButton);
    SetPosition();
    // An early return above leaves this false, so OnFrame stays idle and SetPosition(int) tries
    // the setup again.
    isInitialized = true;
}

void MyScrollSnapRect::SetPosition(int childIndex) {
    if (!isInitialized) OnEnable();
    GlideTo(childIndex);
    // GlideTo clears isLerp when the list is too short or the setup failed, and then there may be
    // no content to move. The jump does not raise OnLerpPositionDone_Callback.
    if (isLerp) Arrive();
}

int MyScrollSnapRect::GetNearestChild() const {
    return Clamp(FindNearest().index, 0, std::max(MaxChild(), 0));
}

float MyScrollSnapRect::GetNearestChild_Float() const {
    const Nearest nearest = FindNearest();
    return Clamp<float>(nearest.index + nearest.fraction, 0, std::max(MaxChild(), 0));
}

void MyScrollSnapRect::OnBeginDrag(const PointerEvent& event) {
    isLerp = false;
    lerpTo = {0, 0};
    lastPointerPos = event.position;
}

void MyScrollSnapRect::OnEndDrag(const PointerEvent& event) {
    // A drag to the left or upwards brings the next child in.
    const float travel = (lastPointerPos - event.position)[MainAxis()];
    // If the drag has already brought another child nearest, that child wins. Otherwise a drag
    // longer than minPointerMove turns one page: from x 300 to x 260 travel is 40, above the
    // default 25, so the next child is chosen.
    if (currentChild != GetNearestChild() || std::abs(travel) <= minPointerMove) return SetPosition();
    GlideTo(currentChild + (travel > 0 ? 1 : -1));
}

void MyScrollSnapRect::OnFrame() {
    if (!isInitialized || !isLerp) return;
    // Each step covers a share of the distance left, about 12% at speed 7.5 and 0.016 s, so the
    // content closes in without landing exactly. Hence the threshold below; its default of 0.25 is
    // squared, which means half a unit.
    content->at = Lerp(content->at, lerpTo, lerpSpeed * Time::Delta());
    ReportPosition();
    if (LengthSquared(content->at - lerpTo) >= minLerpDistance) return;
    Arrive();
    OnLerpPositionDone_Callback.Raise(currentChild);
}

float MyScrollSnapRect::Stride(int child, int axis) const {
    return Ui::SizeOf(*childRects[child])[axis] + childSpacing;
}

float MyScrollSnapRect::AnchorPosition(int axis) const {
    // Covers lists too short to scroll, where MaxChild is negative, and keeps the code below from
    // indexing an empty childRects.
    if (currentChild > MaxChild()) return content ? content->at[axis] : 0;
    float distance = usedPadding ? layoutGroup->padding[axis] : 0;
    for (int child = 0; child < currentChild; ++child) distance += Stride(child, axis);
    // Stride includes the spacing, so it is taken off again to get the child's size. With padding
    // 20, children of 200, spacing 10 and a viewport of 300, child 2 starts at 440; centring adds
    // (200 - 300) / 2, giving -390.
    if (isCenterAlignment) distance += (Stride(currentChild, axis) - childSpacing - rectSize[axis]) / 2;
    return -distance;
}

MyScrollSnapRect::Nearest MyScrollSnapRect::FindNearest() const {
    if (childRects.empty()) return {};
    const float position = content->at[MainAxis()];
    float end = layoutGroup->padding[MainAxis()];
    for (int child = 0; child < std::ssize(childRects); ++child) {
        const float stride = Stride(child, MainAxis());
        end += stride;
        // Skips children whose middle, spacing included, lies before the scroll offset. With no
        // padding, a stride of 100 and position -120, child 0 fails (100 < 170) and child 1 is
        // taken (200), with fraction 0.2.
        if (end < stride / 2 - position) continue;
        const bool hasFraction = isHorizontal && position <= 0 && stride > 0;
        return {child, hasFraction ? Clamp(-(position + end - stride) / stride, -0.5f, 0.5f) : 0};
    }
    return {static_cast<int>(childRects.size()) - 1};
}

void MyScrollSnapRect::GlideTo(int childIndex) {
    isLerp = MaxChild() >= 0;
    if (!isLerp) return;
    // Must be set before the next line, because AnchorPosition reads currentChild.
    currentChild = Clamp(childIndex, 0, MaxChild());
    lerpTo = isHorizontal ? Vec2(GetHorizontalAnchorPosition(), 0) : Vec2(0, GetVerticalAnchorPosition());
}

void MyScrollSnapRect::Arrive() {
    content->at = lerpTo;
    isLerp = false;
    // Speed left over from the drag would otherwise carry the content off its resting place.
    scrollRect->velocity = {0, 0};
    if (childRects.size() < 2) return;
    if (preBt) preBt->SetInteractable(currentChild > 0);
    if (nextBt) nextBt->SetInteractable(currentChild < std::ssize(childRects) - 1);
}

void MyScrollSnapRect::ReportPosition() {
    if (!OnDragParent_Callback.HasListeners()) return;
    nearestChildFloat = GetNearestChild_Float();
    OnDragParent_Callback.Raise(nearestChildFloat);
}

}  // namespace MySystem::UiSys
