/*
 * Works out angles, wrapping and rotations on top of glm, with a chosen result where the plain
 * formula would have no answer. The rotation builders lean on each other: LookRotation falls back
 * on FromToRotation, which ends in AngleAxis, where a zero axis means no rotation.
 */
#include "engine/math/Math.h"

#include <limits>

namespace Engine {

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN is caught first, since it would pass through Clamp and has no defined conversion to int.
    // The limits are compared as doubles, which hold every int exactly.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to exactly `length`, and a zero `length` gives NaN;
    // both end as 0. Ordinary negatives wrap upwards: -90 in 360 gives 270.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

Vec3 Project(Vec3 v, Vec3 onto) {
    const float lengthSquared = LengthSquared(onto);
    return lengthSquared < 1e-12f ? Vec3(0) : onto * (Dot(v, onto) / lengthSquared);
}

float Angle(Vec3 from, Vec3 to) {
    if (LengthSquared(from) * LengthSquared(to) < 1e-30f) return 0;
    // atan2 needs no unit vectors and stays accurate near 0 and 180 degrees, where an arc cosine
    // does not.
    return Degrees(std::atan2(Length(Cross(from, to)), Dot(from, to)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    const float angle = Angle(from, to);
    return Dot(axis, Cross(from, to)) < 0 ? -angle : angle;
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, Axis::up) * AngleAxis(degrees.x, Axis::right) * AngleAxis(degrees.z, Axis::forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    // The horizontal length of forward. Near zero it leaves no heading to read, hence the two
    // branches below.
    const float level = std::hypot(forward.x, forward.z);
    Vec3 radians(std::atan2(-forward.y, level), 0, 0);
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, up.y);
    } else {
        // Looking straight up or down, yaw and roll turn about the same axis; call it all yaw.
        radians.y = std::atan2(-right.z, right.x);
    }
    return {Repeat(Degrees(radians.x), 360), Repeat(Degrees(radians.y), 360), Repeat(Degrees(radians.z), 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? noRotation : glm::angleAxis(Radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return noRotation;
    const Vec3 right = Normalized(Cross(up, forward));
    // With `forward` along `up` there is no sideways direction to derive, so the shortest turn
    // from the z axis is used.
    if (right == Vec3(0)) return FromToRotation(Axis::forward, forward);
    return glm::quat_cast(glm::mat3(right, Cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    Vec3 axis = Normalized(Cross(from, to));
    // Opposite vectors have no cross product, yet need a half turn about some perpendicular axis.
    // That is the part of up perpendicular to `from`, or one built from right when `from` is
    // nearly vertical. Equal vectors keep the zero axis and so do not turn.
    if (axis == Vec3(0) && Dot(from, to) < 0)
        axis = Cross(from, std::abs(from.y) < 0.9f ? Cross(Axis::up, from) : Axis::right);
    return AngleAxis(Angle(from, to), axis);
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; dropping the sign of w keeps the result
    // in 0..180.
    return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns of the rotation means a point is scaled first, then turned, then moved.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Engine
