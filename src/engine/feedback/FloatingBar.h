#pragma once

#include "engine/render/SpriteBatch.h"

namespace Engine {

/// A progress bar that hangs at its object and faces the camera. A loss shows at once and leaves a pale piece that
/// drains after it; a gain fills up smoothly. It runs on scaled time, and costs nothing unless it is drawn.
class FloatingBar : public SpriteSource {
public:
    static void Describe(Type<FloatingBar>& type);

    /// Hides the bar and ends its animation.
    void Initialize();
    /// Both clamp to 0..1.
    void SetValue(float newValue);
    void AnimateTo(float newValue);
    void Show();
    void Hide(float afterSeconds = 0);

    float Value() const { return value; }
    /// Where the animation stands on its way to `Value`.
    float LaggingValue() const;
    bool IsShown() const;

    bool HasSprites() const override { return IsShown(); }
    void AddSprites(SpriteBatch& batch) const override;
    bool IsInFront() const override { return true; }

    /// Metres, without the border.
    Vec2 size{0.8f, 0.07f};
    float border = 0.018f;
    /// Any nearer to the camera than this many metres, it grows no larger on the screen.
    float nearestDistance = 5.5f;
    Color color{0.95f, 0.26f, 0.22f};
    Color lossColor{1, 0.95f, 0.8f};
    Color backColor{0.07f, 0.08f, 0.13f, 0.85f};
    /// Seconds before the lagging value sets off, and that it takes.
    float lagDelay = 0.25f;
    float lagSeconds = 0.3f;
    /// Before it hides, the bar fades for this long.
    float fadeSeconds = 0.25f;

private:
    float value = 1;
    float lagFrom = 1;
    double changeTime = 0;
    double hideTime = 0;
};

}  // namespace Engine
