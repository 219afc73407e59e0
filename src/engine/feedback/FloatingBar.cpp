/*
 * Draws a bar whose animation is worked out from the clock when it is asked for, so nothing has to
 * be stepped per frame. A change stores where the pale end stood and when; showing and hiding only
 * move the time at which the bar ends.
 */
#include "engine/feedback/FloatingBar.h"

#include <limits>

#include "engine/core/Time.h"
#include "engine/data/Type.h"

namespace Engine {

void FloatingBar::Describe(Type<FloatingBar>& type) {
    type.Field("size", &FloatingBar::size)
        .Field("border", &FloatingBar::border)
        .Field("nearestDistance", &FloatingBar::nearestDistance)
        .Field("color", &FloatingBar::color)
        .Field("lossColor", &FloatingBar::lossColor)
        .Field("backColor", &FloatingBar::backColor)
        .Field("lagDelay", &FloatingBar::lagDelay)
        .Field("lagSeconds", &FloatingBar::lagSeconds)
        .Field("fadeSeconds", &FloatingBar::fadeSeconds)
        .Method("Hide", &FloatingBar::Hide);
}

void FloatingBar::Initialize() {
    SetValue(value);
    Hide();
}

void FloatingBar::SetValue(float newValue) {
    lagFrom = value = Clamp01(newValue);
}

// The lagging value is read before `value` and `changeTime` change, so a second change during a
// drain goes on from where the pale end stands.
void FloatingBar::AnimateTo(float newValue) {
    lagFrom = LaggingValue();
    value = Clamp01(newValue);
    changeTime = Time::Now();
}

void FloatingBar::Show() {
    hideTime = std::numeric_limits<double>::infinity();
}

// The earlier time wins: repeated calls neither put off a hide already set nor bring back a hidden
// bar.
void FloatingBar::Hide(float afterSeconds) {
    hideTime = afterSeconds > 0 ? std::min(hideTime, Time::Now() + afterSeconds) : 0;
}

float FloatingBar::LaggingValue() const {
    return Lerp(lagFrom, value, (float(Time::Now() - changeTime) - lagDelay) / std::max(lagSeconds, 1e-3f));
}

bool FloatingBar::IsShown() const {
    return Time::Now() < hideTime;
}

void FloatingBar::AddSprites(SpriteBatch& batch) const {
    const Vec3 center = Owner().DrawPosition();
    const float scale = InverseLerp(0, nearestDistance, Dot(center - batch.View().position, batch.View().Forward()));
    const Vec3 right = batch.View().rotation * Axis::right * scale;
    const Vec3 up = batch.View().rotation * Axis::up * scale;
    const float opacity = Clamp01(float(hideTime - Time::Now()) / std::max(fadeSeconds, 1e-3f));
    const auto add = [&](float from, float to, float margin, Color shown) {
        batch.Add(center + right * (size.x * (from + to - 1) / 2), right * (size.x * (to - from) / 2 + margin),
                  up * (size.y / 2 + margin), SpriteBatch::Paint(shown) * opacity, SpriteShape::Square);
    };
    // On a drop from 1 to 0.4 the fill stands at 0.4 at once and the loss piece spans the rest; on
    // a gain the fill follows the lagging value and the loss piece has no width.
    const float filled = std::min(value, LaggingValue());
    add(0, 1, border, backColor);
    add(filled, LaggingValue(), 0, lossColor);
    add(0, filled, 0, color);
}

}  // namespace Engine
