/*
 * Stateless helpers for texts, angles, paths, scene objects and boxes. The angle functions build
 * on one another: directions become Euler angles, whose difference is brought back into half a
 * turn either way. The object functions walk the children through `Visit` or by index, and the box
 * test relies on `BoxSize` for the scaled extent.
 */
#include "combat/character/MExtension.h"

#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"

namespace MCharacterController::MExtension {

std::string InsertSpaceBeforeUpperCase(std::string_view input) {
    std::string output;
    for (const char c : input) {
        // The test on `output` spares a leading capital. Capitals in a row are split as well:
        // "HPBar" becomes "H P Bar".
        if (c >= 'A' && c <= 'Z' && !output.empty()) output += ' ';
        output += c;
    }
    return output;
}

std::string RemoveUnderline(std::string input) {
    std::erase(input, '_');
    return input;
}

std::string ToClearUpper(std::string target) {
    std::erase(target, ' ');
    for (char& c : target) {
        if (c >= 'a' && c <= 'z') c += 'A' - 'a';
    }
    return target;
}

std::string_view ToStringColor(bool value) {
    return value ? "<color=green>YES</color>" : "<color=red>NO</color>";
}

Vec3 NormalizeAngle(Vec3 eulerAngle) {
    // One turn at most is added or taken off: 270 becomes -90, but 800 becomes 440. Exactly 180
    // and -180 stay as they are.
    const auto step = [](float angle) { return angle > 180 ? angle - 360 : angle < -180 ? angle + 360 : angle; };
    return {step(eulerAngle.x), step(eulerAngle.y), step(eulerAngle.z)};
}

Vec3 AngleFormOtherEuler(Vec3 eulerA, Vec3 eulerB) {
    // Two angles within -180..180 differ by up to 360, so the difference needs its own step. From
    // 170 to -170 the raw result is -340, which becomes 20.
    return NormalizeAngle(NormalizeAngle(eulerB) - NormalizeAngle(eulerA));
}

Vec3 AngleFormOtherDirection(Vec3 directionA, Vec3 directionB, Vec3 up) {
    return AngleFormOtherEuler(ToEuler(LookRotation(directionA, up)), ToEuler(LookRotation(directionB, up)));
}

float ClampAngle(float angle, float min, float max) {
    // Exactly 360 keeps its turn, while 361 becomes 1 and 725 becomes 5. The `max` is for an angle
    // of 0, where the count would be -1 and the result -360 before clamping.
    const float turns = std::max(0.0f, std::ceil(std::abs(angle) / 360) - 1);
    return Clamp(angle - std::copysign(turns * 360, angle), min, max);
}

Quat ScaleAngle(Quat rotation, float factor) {
    if (rotation.w < 0) rotation = -rotation;  // The same turn, by its shorter arc.
    const Vec3 axis(rotation.x, rotation.y, rotation.z);
    // This is the sine of half the angle, hence the doubling after `atan2`. When it is 0 there is
    // no turn and no axis to divide by. A quarter turn with a factor of 0.5 gives 45 degrees.
    const float sine = Length(axis);
    return sine > 0 ? glm::angleAxis(2 * std::atan2(sine, rotation.w) * factor, axis / sine) : noRotation;
}

std::vector<Vec3> MakeSmoothCurve(std::span<const Vec3> pts, float smoothFactor) {
    if (pts.size() < 2) throw std::invalid_argument("A curve needs two points or more");
    const float cut = Clamp(smoothFactor, 0.1f, 0.9f);
    std::vector<Vec3> curve{pts.front()};
    // The end points stay, and each inner corner gives way to two points, so n points become 2n -
    // 2. With a cut of 0.25, a corner at 10 between 0 and 20 is replaced by 7.5 and 12.5.
    for (size_t corner = 1; corner + 1 < pts.size(); ++corner) {
        curve.push_back(Lerp(pts[corner - 1], pts[corner], 1 - cut));
        curve.push_back(Lerp(pts[corner], pts[corner + 1], cut));
    }
    curve.push_back(pts.back());
    return curve;
}

std::vector<Vec3> MakeSmoothCurveArray(std::span<const Vec3> pts, float smoothFactor) {
    return pts.size() < 2 ? vToList(pts) : MakeSmoothCurve(pts, smoothFactor);
}

float GetLenght(const NavMeshPath& path) {
    float length = 0;
    for (size_t i = 1; i < path.corners.size(); ++i) length += Distance(path.corners[i - 1], path.corners[i]);
    return length;
}

void SetLayerRecursively(SceneObject& obj, Layer layer) {
    obj.Visit(Inactive::Include, [layer](SceneObject& each) { each.SetLayer(layer); });
}

void SetActiveChildren(SceneObject& gameObjet, bool value) {
    // The size is read anew in each round, so the index stays in range even if switching a child
    // changes the list.
    for (size_t i = 0; i < gameObjet.Children().size(); ++i) gameObjet.Children()[i]->SetActive(value);
}

Ref<SceneObject> FindChildByNameRecursive(SceneObject& me, std::string_view name) {
    Ref<SceneObject> found;
    me.Visit(Inactive::Include, [&](SceneObject& each) {
        // The visitor returns nothing and so cannot end the visit. Testing `found` keeps the first
        // match from being replaced by a later one.
        if (!found && each.Name() == name) found = each;
    });
    return found;
}

bool isChild(SceneObject& me, Ref<SceneObject> target) {
    // A null target is turned down before its name is read. `me` passes as its own child, because
    // the search begins with it.
    return target && FindChildByNameRecursive(me, target->Name()) == target;
}

Vec3 BoxSize(const BoxCollider& box) {
    return box.size * box.Owner().WorldScale();
}

bool IsClosed(const BoxCollider& box, Vec3 position, Vec3 margin, Vec3 centerOffset) {
    const Vec3 local = box.Owner().ToLocalPoint(position) * box.Owner().WorldScale();
    const Vec3 offset = glm::abs(local - (box.center + centerOffset));
    // The limits count as inside, and the margin is added on both sides of each axis.
    return glm::all(glm::lessThanEqual(offset, BoxSize(box) * 0.5f + margin));
}

}  // namespace MCharacterController::MExtension
