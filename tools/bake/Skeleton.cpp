/*
 * Loads the shared skeleton from skeleton.json and moves its joints while keeping left and right
 * symmetrical. The file describes one side, and Load adds the twin of a sided bone right behind
 * it. Twins are found by name alone, through the prefixes "Right" and "Left". Positions are in the
 * model's space and not relative to the parent, so moving a joint has to move its descendants too.
 */
#include "bake/Skeleton.h"

#include <algorithm>

#include "engine/core/EngineError.h"

namespace Bake {
namespace {

// "RightHand" gives "LeftHand" and the other way round. A name without a side comes back
// unchanged, which is how callers recognise a bone in the middle.
std::string OtherSide(const std::string& name) {
    if (name.starts_with("Right")) return "Left" + name.substr(5);
    if (name.starts_with("Left")) return "Right" + name.substr(4);
    return name;
}

void Shift(std::vector<Bone>& bones, int bone, Vec3 shift) {
    bones[bone].position += shift;
    // Children are listed after their parent, so the search can start behind the bone.
    for (int child = bone + 1; child < std::ssize(bones); ++child)
        if (bones[child].parent == bone) Shift(bones, child, shift);
}

}  // namespace

Skeleton Skeleton::Load(SourceFolder& folder) {
    const Source file = folder.Open("skeleton");
    file.Allow({"bones", "toe", "heel"});
    Skeleton skeleton{.bones = {}, .toe = file["toe"].Number(), .heel = file["heel"].Number()};
    for (const auto& [name, bone] : file["bones"].Members()) {
        bone.Allow({"at", "parent"});
        const int parent = bone.Has("parent") ? skeleton.Find(bone["parent"].Text()) : -1;
        // Find gives -1 for an unknown name too, so this catches a missing parent as well as one
        // that is misspelt or listed too late. The first bone alone may go without.
        if (parent < 0 && !skeleton.bones.empty()) bone.Fail("needs a parent that is listed before it");
        const Vec3 position = bone["at"].Vector();
        skeleton.bones.push_back({name, parent, position});
        // The twin hangs on the parent's twin: LeftHand goes under LeftLowerArm if RightHand is
        // under RightLowerArm. A parent in the middle is its own twin and serves both.
        if (OtherSide(name) != name)
            skeleton.bones.push_back({OtherSide(name), skeleton.Twin(parent), MirrorX(position)});
    }
    return skeleton;
}

int Skeleton::Find(std::string_view name) const {
    const auto found = std::find_if(bones.begin(), bones.end(), [&](const Bone& bone) { return bone.name == name; });
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

int Skeleton::Index(std::string_view name) const {
    const int bone = Find(name);
    if (bone < 0) throw EngineError("skeleton.json: there is no bone '" + std::string(name) + "'");
    return bone;
}

int Skeleton::Twin(int bone) const {
    return Index(OtherSide(bones.at(bone).name));
}

Vec3 Skeleton::Offset(int bone) const {
    const int parent = bones[bone].parent;
    return bones[bone].position - (parent < 0 ? Vec3(0) : bones[parent].position);
}

void Skeleton::MoveJoint(int bone, Vec3 position) {
    const Vec3 shift = position - bones[bone].position;
    Shift(bones, bone, shift);
    // A bone in the middle is its own twin and must not be shifted twice. For the others x is
    // reversed, so 0.1 outwards on one side is 0.1 outwards on the other.
    if (Twin(bone) != bone) Shift(bones, Twin(bone), MirrorX(shift));
}

}  // namespace Bake
