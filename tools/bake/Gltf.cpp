/*
 * Turns a mesh or a set of clips into binary glTF by filling a tinygltf model in memory and
 * writing it out at the end. Numeric data goes through Store, which appends to one shared buffer
 * and hands back an accessor index for primitives, skins and animations to refer to. Points and
 * directions are mirrored in x on the way, and triangle order, rotations and bind matrices are
 * adjusted to match. Bones have to be added before any other node, because skins and animation
 * channels use bone indices as node indices.
 */
#include "bake/Gltf.h"

#include <algorithm>
#include <array>
#include <sstream>

#include <glm/gtc/matrix_transform.hpp>
#include <tiny_gltf.h>

#include "bake/clips/ClipSet.h"
#include "bake/model/ShapeList.h"

namespace Bake {
namespace {

std::vector<double> Doubles(Vec3 value) {
    return {value.x, value.y, value.z};
}

class Document {
public:
    Document() {
        file.asset.generator = "Veltrix Fighter bake";
        file.buffers.resize(1);
        file.scenes.resize(1);
        file.defaultScene = 0;
    }

    /// The bones become the first nodes, so a bone's index is also its node's.
    void AddBones(const Skeleton& skeleton) {
        // Parents come before their children, so the parent's node exists by the time a child is
        // hung on it. The offset from the parent is the node's whole rest transform, as bones are
        // not turned at rest.
        for (int bone = 0; bone < std::ssize(skeleton.bones); ++bone) {
            tinygltf::Node& node = file.nodes.emplace_back();
            node.name = skeleton.bones[bone].name;
            node.translation = Doubles(MirrorX(skeleton.Offset(bone)));
            const int parent = skeleton.bones[bone].parent;
            (parent < 0 ? file.scenes[0].nodes : file.nodes[parent].children).push_back(bone);
        }
    }

    void AddMesh(const Mesh& mesh) {
        file.meshes.resize(1);
        // Makes up to four primitives, the sheer ones after the rest. Splitting here means that a
        // primitive is wholly sheer or wholly not, which the material in AddSurface relies on.
        for (const bool isSheer : {false, true}) {
            AddSurface(mesh.lit.Only(isSheer), false, mesh.skeleton.has_value());
            AddSurface(mesh.glowing.Only(isSheer), true, mesh.skeleton.has_value());
        }
        // Has to come before the mesh's node, or the bones' nodes would no longer start at 0.
        if (mesh.skeleton) AddSkin(*mesh.skeleton);
        // The size before the node is added is the index that it will get.
        file.scenes[0].nodes.push_back(static_cast<int>(file.nodes.size()));
        tinygltf::Node& node = file.nodes.emplace_back();
        node.name = "Mesh";
        node.mesh = 0;
        // tinygltf takes -1 for no skin.
        node.skin = mesh.skeleton ? 0 : -1;
    }

    // The channels share one accessor of times. Root and Hips get translations, and the bones
    // after the first get rotations, so the other joints keep their rest offsets.
    void AddClip(const Clip& clip, const Skeleton& skeleton) {
        std::vector<float> times;
        // Spreads the frames evenly from 0 to the clip's length: with 31 frames over 0.5 s, frame
        // 15 falls on 0.25 s. It takes at least two frames, since a single one would divide 0 by
        // 0.
        for (size_t i = 0; i < clip.frames.size(); ++i)
            times.push_back(clip.length * static_cast<float>(i) / static_cast<float>(clip.frames.size() - 1));
        const int input = Store(times, TINYGLTF_TYPE_SCALAR);
        // glTF requires the range of an animation's times to be stated.
        file.accessors[input].minValues = {times.front()};
        file.accessors[input].maxValues = {times.back()};

        tinygltf::Animation& animation = file.animations.emplace_back();
        animation.name = clip.name;
        const auto addChannel = [&](int bone, const char* path, int output) {
            tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
            // Read before the sampler is added, so it is the index of the one that follows.
            channel.sampler = static_cast<int>(animation.samplers.size());
            channel.target_node = bone;
            channel.target_path = path;
            tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
            sampler.input = input;
            sampler.output = output;
        };
        for (const auto& [name, member] : {std::pair{"Root", &Frame::root}, std::pair{"Hips", &Frame::hips}}) {
            std::vector<Vec3> places;
            places.reserve(clip.frames.size());
            for (const Frame& frame : clip.frames) places.push_back(MirrorX(frame.*member));
            addChannel(skeleton.Index(name), "translation", Store(places, TINYGLTF_TYPE_VEC3));
        }
        for (int bone = 1; bone < std::ssize(skeleton.bones); ++bone) {
            std::vector<Vec4> turns;
            for (const Frame& frame : clip.frames) {
                const Quat q = glm::normalize(frame.rotations[bone]);
                // Mirroring in x keeps the x part of a rotation axis and reverses y and z: a turn
                // of 30 degrees about y becomes one of -30, and a turn about x stays as it is.
                const Vec4 turn(q.x, -q.y, -q.z, q.w);
                // q and -q are the same rotation. Picking the one nearer to the frame before, or
                // to no rotation at first, keeps interpolation from going the long way round.
                turns.push_back(glm::dot(turn, turns.empty() ? Vec4(0, 0, 0, 1) : turns.back()) < 0 ? -turn : turn);
            }
            addChannel(bone, "rotation", Store(turns, TINYGLTF_TYPE_VEC4));
        }
    }

    std::string Bytes() {
        std::ostringstream stream;
        // The last two arguments ask for no pretty printing and for the binary form.
        tinygltf::TinyGLTF().WriteGltfSceneToStream(&file, stream, false, true);
        return stream.str();
    }

private:
    /// Returns the accessor. Every element is a multiple of four bytes, which keeps the buffer aligned.
    template <class T>
    int Store(const std::vector<T>& values, int type, int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        // An element of another size would leave the next view misaligned for floats.
        static_assert(sizeof(T) % 4 == 0);
        std::vector<unsigned char>& data = file.buffers[0].data;
        tinygltf::BufferView& view = file.bufferViews.emplace_back();
        view.buffer = 0;
        // Has to be read before the insertion below, while the buffer's end is still where this
        // view begins.
        view.byteOffset = data.size();
        view.byteLength = values.size() * sizeof(T);
        const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
        data.insert(data.end(), bytes, bytes + view.byteLength);

        // The caller has to pass a `type` and `componentType` that describe T, for instance VEC4
        // with unsigned bytes for an array of four uint8_t. Only T's size is checked.
        tinygltf::Accessor& accessor = file.accessors.emplace_back();
        accessor.bufferView = static_cast<int>(file.bufferViews.size()) - 1;
        accessor.type = type;
        accessor.componentType = componentType;
        accessor.count = values.size();
        return static_cast<int>(file.accessors.size()) - 1;
    }

    void AddSurface(const Surface& surface, bool glows, bool skinned) {
        // glTF has no accessors without elements, and the code below reads the first vertex.
        if (surface.indices.empty()) return;
        std::vector<Vec3> positions, normals;
        std::vector<Vec4> colors, weights;
        std::vector<std::array<uint8_t, 4>> joints;
        // Starting at a vertex and not at zero keeps the origin out of the box when the surface
        // does not reach it.
        Vec3 lowest = MirrorX(surface.vertices[0].position), highest = lowest;
        for (const Vertex& vertex : surface.vertices) {
            positions.push_back(MirrorX(vertex.position));
            normals.push_back(MirrorX(vertex.normal));
            colors.emplace_back(vertex.color, 1);
            // Joints are stored as single bytes, so bone indices have to stay below 256.
            joints.push_back({static_cast<uint8_t>(vertex.bone), static_cast<uint8_t>(vertex.otherBone), 0, 0});
            // The two weights add up to 1, as glTF demands: a blend of 0.25 gives 0.75 to `bone`
            // and 0.25 to `otherBone`.
            weights.emplace_back(1 - vertex.blend, vertex.blend, 0, 0);
            lowest = glm::min(lowest, positions.back());
            highest = glm::max(highest, positions.back());
        }

        tinygltf::Primitive& primitive = file.meshes[0].primitives.emplace_back();
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.attributes["POSITION"] = Store(positions, TINYGLTF_TYPE_VEC3);
        // glTF requires bounds for positions. back() is the positions' accessor only until the
        // next Store, so these lines have to stay right behind it.
        file.accessors.back().minValues = Doubles(lowest);
        file.accessors.back().maxValues = Doubles(highest);
        primitive.attributes["NORMAL"] = Store(normals, TINYGLTF_TYPE_VEC3);
        primitive.attributes["COLOR_0"] = Store(colors, TINYGLTF_TYPE_VEC4);
        if (skinned) {
            primitive.attributes["JOINTS_0"] = Store(joints, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
            primitive.attributes["WEIGHTS_0"] = Store(weights, TINYGLTF_TYPE_VEC4);
        }
        // Mirroring turns every triangle inside out; listing the corners backwards undoes that.
        const std::vector<uint32_t> indices(surface.indices.rbegin(), surface.indices.rend());
        primitive.indices = Store(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);

        // A primitive gets a material of its own, added just below at this index.
        primitive.material = static_cast<int>(file.materials.size());
        tinygltf::Material& material = file.materials.emplace_back();
        material.name = glows ? "glow" : "lit";
        material.pbrMetallicRoughness.metallicFactor = 0;
        material.emissiveFactor = Doubles(Vec3(glows ? 1 : 0));
        // AddMesh has already split the surface, so the first vertex speaks for the rest.
        if (surface.vertices[0].isSheer) material.name += " sheer";
    }

    void AddSkin(const Skeleton& skeleton) {
        AddBones(skeleton);
        tinygltf::Skin& skin = file.skins.emplace_back();
        std::vector<Mat4> inverseBinds;
        for (const Bone& bone : skeleton.bones) {
            // The count of matrices so far is the bone's index, and also its node's, as AddBones
            // has just filled an empty list of nodes.
            skin.joints.push_back(static_cast<int>(inverseBinds.size()));
            // Without rotation at rest, the inverse is just the opposite shift: a joint that is
            // written at (-0.3, 1.4, 0) gets a translation of (0.3, -1.4, 0).
            inverseBinds.push_back(glm::translate(Mat4(1), -MirrorX(bone.position)));
        }
        skin.inverseBindMatrices = Store(inverseBinds, TINYGLTF_TYPE_MAT4);
    }

    tinygltf::Model file;
};

}  // namespace

std::string ToGlb(const Mesh& mesh) {
    Document document;
    document.AddMesh(mesh);
    return document.Bytes();
}

std::string ToGlb(const ClipSet& set) {
    Document document;
    // The channels target nodes by bone index, so the bones come first. No mesh or skin is written
    // here.
    document.AddBones(set.skeleton);
    for (const Clip& clip : set.clips) document.AddClip(clip, set.skeleton);
    return document.Bytes();
}

}  // namespace Bake
