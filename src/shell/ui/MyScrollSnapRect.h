#pragma once

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiButton.h"
#include "framework/core/Prelude.h"

namespace MySystem::UiSys {

/// Makes the scroll view on its object come to rest on one child of its content, which needs a layout group.
/// A list with no more children than `maxShowChildCount` stays where it is.
class MyScrollSnapRect : public Component, public IDragHandler {
public:
    static void Describe(Type<MyScrollSnapRect>& type);

    /// Glides to the nearest child.
    void SetPosition() { GlideTo(GetNearestChild()); }
    /// Jumps to the child at once.
    void SetPosition(int childIndex);
    void OnClick_NextButton() { GlideTo(currentChild + 1); }
    void OnClick_PreviousButton() { GlideTo(currentChild - 1); }

    int GetCurrentChild() const { return currentChild; }
    int GetNearestChild() const;
    float GetNearestChild_Float() const;
    /// Where the content lies when it rests on the current child.
    float GetHorizontalAnchorPosition() const { return AnchorPosition(0); }
    float GetVerticalAnchorPosition() const { return AnchorPosition(1); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent&) override { ReportPosition(); }
    void OnEndDrag(const PointerEvent& event) override;

    Event<int> OnLerpPositionDone_Callback;
    /// The position in children, while the list moves.
    Event<float> OnDragParent_Callback;

protected:
    void OnEnable() override;

private:
    struct Nearest {
        int index = 0;
        /// How far the list has gone past it, in -0.5..0.5 of a child.
        float fraction = 0;
    };

    void OnFrame() override;
    int MainAxis() const { return isHorizontal ? 0 : 1; }
    /// Negative when there are too few children.
    int MaxChild() const { return static_cast<int>(childRects.size()) - std::max(maxShowChildCount, 0) - 1; }
    float Stride(int child, int axis) const;
    float AnchorPosition(int axis) const;
    Nearest FindNearest() const;
    void GlideTo(int childIndex);
    void Arrive();
    void ReportPosition();

    Ref<UiButton> nextBt, preBt;
    /// How many children must follow the current one.
    int maxShowChildCount = 0;
    /// The glide ends when the squared distance left is below this.
    float minLerpDistance = 0.25f;
    /// Per second of scaled time.
    float lerpSpeed = 7.5f;
    /// Pixels of drag that turn the page.
    float minPointerMove = 25;
    bool usedPadding = true;
    bool isCenterAlignment = true;

    bool isInitialized = false, isHorizontal = false, isLerp = false;
    int currentChild = 0;
    Vec2 lerpTo{0};
    Ref<ScrollView> scrollRect;
    Ref<UiRect> content;
    Ref<LayoutGroup> layoutGroup;
    float childSpacing = 0;
    std::vector<Ref<SceneObject>> childRects;
    Vec2 lastPointerPos{0};
    Vec2 rectSize{0};
    float nearestChildFloat = 0;
};

}  // namespace MySystem::UiSys
