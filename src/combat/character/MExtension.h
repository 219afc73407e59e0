#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Text.h"
#include "framework/core/Prelude.h"

namespace Engine {
class BoxCollider;
struct NavMeshPath;
}  // namespace Engine

/// The characters' toolbox of small operations.
namespace MCharacterController::MExtension {

// Texts. Letter case is that of ASCII.

std::string InsertSpaceBeforeUpperCase(std::string_view input);
std::string RemoveUnderline(std::string input);
/// Upper case, without blanks.
std::string ToClearUpper(std::string target);
std::string_view ToStringColor(bool value);

/// Throws for a name that `T` lacks.
template <class T>
T ToEnum(std::string_view value, bool ignoreCase) {
    for (const Enumerator& each : Enumerators<T>()) {
        if (ignoreCase ? EqualsIgnoringCase(each.name, value) : each.name == value) return static_cast<T>(each.value);
    }
    throw EngineError("\"{}\" is not a member of the enumeration", value);
}

// Ranges, vectors and angles

inline bool IsInSideRange(float value, float min, float max) {
    return min <= value && value <= max;
}
inline bool IsInSideRange(float value, Vec2 minMaxRange) {
    return IsInSideRange(value, minMaxRange.x, minMaxRange.y);
}
inline bool IsVectorNaN(Vec3 vector) {
    return glm::any(glm::isnan(vector));
}
inline Vec3 Difference(Vec3 vector, Vec3 otherVector) {
    return otherVector - vector;
}

/// Brings each angle one turn nearer to -180..180, if it lies outside.
Vec3 NormalizeAngle(Vec3 eulerAngle);
Vec3 AngleFormOtherEuler(Vec3 eulerA, Vec3 eulerB);
Vec3 AngleFormOtherDirection(Vec3 directionA, Vec3 directionB, Vec3 up = Axis::up);
/// Takes whole turns off an angle beyond 360 degrees either way, then clamps it.
float ClampAngle(float angle, float min, float max);
/// The turn about the same axis by `factor` times the angle.
Quat ScaleAngle(Quat rotation, float factor);

// Paths

/// One pass of corner cutting, with `smoothFactor` clamped to 0.1..0.9. Throws for fewer than two points.
std::vector<Vec3> MakeSmoothCurve(std::span<const Vec3> pts, float smoothFactor);
/// The same, but fewer than two points come back as they are.
std::vector<Vec3> MakeSmoothCurveArray(std::span<const Vec3> pts, float smoothFactor);
float GetLenght(const NavMeshPath& path);

// Objects

void SetLayerRecursively(SceneObject& obj, Layer layer);
inline bool ContainsLayer(LayerMask mask, int layer) {
    return mask.Contains({layer & (Layer::count - 1)});
}
void SetActiveChildren(SceneObject& gameObjet, bool value);
/// Depth first, beginning with `me`.
Ref<SceneObject> FindChildByNameRecursive(SceneObject& me, std::string_view name);
/// Whether `target` is what a search for its name finds.
bool isChild(SceneObject& me, Ref<SceneObject> target);

Vec3 BoxSize(const BoxCollider& box);
/// Whether the position lies in the box, once that is moved by `centerOffset` and grown by `margin`.
bool IsClosed(const BoxCollider& box, Vec3 position, Vec3 margin, Vec3 centerOffset);

// Lists

template <class T>
std::vector<T> Append(std::vector<T> arrayInitial, const std::vector<T>* arrayToAppend) {
    if (!arrayToAppend) throw std::invalid_argument("The appended object cannot be null");
    arrayInitial.insert(arrayInitial.end(), arrayToAppend->begin(), arrayToAppend->end());
    return arrayInitial;
}

template <class T>
std::vector<T> vToList(std::span<const T> array) {
    return {array.begin(), array.end()};
}

template <class T>
std::vector<T> vToArray(const std::vector<T>& list) {
    return list;
}

/// A missing or empty list is given back itself.
template <class T>
std::shared_ptr<std::vector<T>> vCopy(std::shared_ptr<std::vector<T>> list) {
    return list && !list->empty() ? std::make_shared<std::vector<T>>(*list) : list;
}

}  // namespace MCharacterController::MExtension
