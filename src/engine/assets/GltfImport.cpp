/*
 * Turns the bytes of a glTF file into a Model, mirrored along X to change the handedness. Nodes
 * come first, since clips, skins and meshes find their targets through `nodeIndices`; skins come
 * before meshes, whose vertices refer to the joints; the bounds need the finished vertices. The
 * mirroring has to reach points, rotations, matrices and the order of triangle corners alike, or
 * the parts would no longer fit together. Whatever fails a check ends the import with an error
 * that names the file.
 */
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>

#include <fmt/format.h>
#include <tiny_gltf.h>

#include "engine/assets/Model.h"
#include "engine/core/EngineError.h"

namespace Engine {
namespace {

Vec3 MirrorPoint(const Vec4& v) {
    return {-v.x, v.y, v.z};
}

Quat MirrorRotation(const Vec4& xyzw) {
    // Mirroring along X keeps a turn about X and reverses those about Y and Z: 90 degrees about Y
    // becomes -90. The Quat constructor takes w first, while the file stores it last.
    return glm::normalize(Quat(xyzw.w, xyzw.x, -xyzw.y, -xyzw.z));
}

Mat4 MirrorMatrix(const Mat4& matrix) {
    Mat4 mirror(1);
    mirror[0][0] = -1;
    // The mirror is its own inverse, so the product of two mirrored matrices is the mirrored
    // product, and parent chains still work. A translation of (2, 0, 0) becomes (-2, 0, 0).
    return mirror * matrix * mirror;
}

template <class T>
float ReadComponent(const unsigned char* bytes, bool normalized) {
    T value;
    // Copied bytewise, because the address need not be aligned for T.
    std::memcpy(&value, bytes, sizeof value);
    // Signed types reach one step further below zero than above: -128 / 127 is about -1.008 and is
    // clamped to -1. An unsigned 255 gives exactly 1.
    return normalized ? std::max(float(value) / float(std::numeric_limits<T>::max()), -1.f) : float(value);
}

/// The parser checks the syntax only, so every index and range is checked here before it is followed.
class Importer {
public:
    Importer(std::string_view bytes, std::string_view file) : file(file) { Parse(bytes); }

    Model Import() {
        ImportNodes();
        for (const tinygltf::Animation& animation : gltf.animations) ImportClip(animation);
        ImportMeshes();
        MeasureBounds();
        // Moves the model out, so an Importer is good for one Import.
        return std::move(model);
    }

private:
    void Require(bool condition, std::string_view problem) const {
        if (!condition) throw EngineError("{}: {}", file, problem);
    }

    template <class List>
    auto& At(List& list, int index, std::string_view what) const {
        // A reference that the file leaves out is -1 in tinygltf and is refused here too, so
        // optional ones are tested before the call. The message is put together only on failure.
        if (index < 0 || size_t(index) >= list.size()) Require(false, fmt::format("there is no {} {}", what, index));
        return list[index];
    }

    void Parse(std::string_view bytes) {
        tinygltf::TinyGLTF parser;
        // Reports success without decoding, so an embedded image cannot make the parse fail.
        parser.SetImageLoader([](auto...) { return true; }, nullptr);  // Models are coloured by vertex.
        parser.SetFsCallbacks({});
        std::string error, warning;
        const auto size = unsigned(bytes.size());
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        bool parsed = false;
        try {
            // The binary form of glTF begins with these four letters; anything else is parsed as
            // JSON text.
            parsed = bytes.starts_with("glTF")
                         ? parser.LoadBinaryFromMemory(&gltf, &error, &warning, data, size)
                         : parser.LoadASCIIFromString(&gltf, &error, &warning, bytes.data(), size, "");
        } catch (const std::exception& exception) {
            error = exception.what();
        }
        Require(parsed, "not a readable glTF file: " + error.substr(0, error.find('\n')));
    }

    /// An accessor's numbers, `width` to the element.
    std::vector<float> ReadNumbers(int index, size_t& width) const {
        const tinygltf::Accessor& accessor = At(gltf.accessors, index, "accessor");
        Require(!accessor.sparse.isSparse, "sparse accessors are not supported");
        const tinygltf::BufferView& view = At(gltf.bufferViews, accessor.bufferView, "buffer view");
        const std::vector<unsigned char>& buffer = At(gltf.buffers, view.buffer, "buffer").data;
        Require(accessor.ByteStride(view) > 0, "an accessor has a bad type or stride");
        const size_t stride = accessor.ByteStride(view);
        const size_t size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        width = tinygltf::GetNumComponentsInType(accessor.type);
        // The order matters: the offset is checked before it is subtracted, as an unsigned
        // difference would wrap. The last element needs only its own bytes, not a full stride: 10
        // elements of 12 bytes, 24 apart and starting at 12, end at 12 + 216 + 12 = 240. An empty
        // accessor is refused, which lets ImportTrack and MeasureBounds take a first or last
        // element unasked.
        Require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset &&
                    accessor.count > 0 && accessor.count <= view.byteLength && accessor.byteOffset <= view.byteLength &&
                    accessor.byteOffset + (accessor.count - 1) * stride + width * size <= view.byteLength,
                "an accessor reaches outside its buffer");

        float (*read)(const unsigned char*, bool) = nullptr;
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_BYTE: read = ReadComponent<int8_t>; break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: read = ReadComponent<uint8_t>; break;
            case TINYGLTF_COMPONENT_TYPE_SHORT: read = ReadComponent<int16_t>; break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: read = ReadComponent<uint16_t>; break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: read = ReadComponent<uint32_t>; break;
            case TINYGLTF_COMPONENT_TYPE_FLOAT: read = ReadComponent<float>; break;
        }
        Require(read, "an accessor has an unknown component type");

        const unsigned char* start = buffer.data() + view.byteOffset + accessor.byteOffset;
        std::vector<float> numbers(accessor.count * width);
        for (size_t i = 0; i < numbers.size(); ++i) {
            // `i / width` is the element and `i % width` the component: with a width of 3, number
            // 7 is component 1 of element 2. The stride separates elements, the size components.
            numbers[i] = read(start + i / width * stride + i % width * size, accessor.normalized);
            Require(std::isfinite(numbers[i]), "a number is not finite");
        }
        return numbers;
    }

    std::vector<float> ReadScalars(int accessor) const {
        size_t width = 0;
        std::vector<float> numbers = ReadNumbers(accessor, width);
        Require(width == 1, "an accessor has the wrong type");
        return numbers;
    }

    /// Three-component elements get a fourth component of 1.
    std::vector<Vec4> ReadVectors(int accessor) const {
        size_t width = 0;
        const std::vector<float> numbers = ReadNumbers(accessor, width);
        Require(width == 3 || width == 4, "an accessor has the wrong type");
        // The filler of 1 makes colours without alpha opaque.
        std::vector<Vec4> vectors(numbers.size() / width, Vec4(1));
        for (size_t i = 0; i < numbers.size(); ++i) vectors[i / width][int(i % width)] = numbers[i];
        return vectors;
    }

    Vec4 ToVector(const std::vector<double>& numbers, Vec4 fallback) const {
        for (int i = 0; i < 4 && size_t(i) < numbers.size(); ++i) {
            // Written so that NaN fails as well, since any comparison with it is false. Numbers
            // that the file leaves out keep the fallback, so an empty list yields the default.
            Require(std::abs(numbers[i]) <= std::numeric_limits<float>::max(), "a number is not finite");
            fallback[i] = float(numbers[i]);
        }
        return fallback;
    }

    Quat ToRotation(const Vec4& xyzw) const {
        // Lengths between 0.5 and 1.5 pass, because MirrorRotation normalizes afterwards. A zero
        // quaternion, which has no direction to normalize, is refused.
        Require(std::abs(glm::length(xyzw) - 1) < 0.5f, "a rotation is not a unit quaternion");
        return MirrorRotation(xyzw);
    }

    NodePose RestPose(const tinygltf::Node& node) const {
        if (node.matrix.size() != 16) {
            return {MirrorPoint(ToVector(node.translation, Vec4(0))), ToRotation(ToVector(node.rotation, {0, 0, 0, 1})),
                    ToVector(node.scale, Vec4(1))};
        }
        Mat4 matrix;
        // Each pair of pointers spans one column, numbers 4i to 4i + 3, as glTF stores matrices by
        // column.
        for (int i = 0; i < 4; ++i) matrix[i] = ToVector({&node.matrix[4 * i], &node.matrix[4 * i] + 4}, Vec4(0));
        matrix = MirrorMatrix(matrix);
        NodePose pose{.position = matrix[3]};
        for (int axis = 0; axis < 3; ++axis) {
            // A mirroring matrix gets three negative scales, which leaves a proper rotation for
            // quat_cast. For example, diag(-2, 2, 2) has the determinant -8, so the scale is (-2,
            // -2, -2) and what remains is diag(1, -1, -1), half a turn about X.
            pose.scale[axis] = glm::length(Vec3(matrix[axis])) * (glm::determinant(matrix) < 0 ? -1.f : 1.f);
            Require(std::isnormal(pose.scale[axis]), "a node's matrix is flat");
        }
        // A loop of its own, because dividing the first axis by a negative scale would change the
        // sign of the determinant that the other axes still need.
        for (int axis = 0; axis < 3; ++axis) matrix[axis] /= pose.scale[axis];
        pose.rotation = glm::quat_cast(matrix);
        return pose;
    }

    void ImportNodes() {
        std::vector<int> parents(gltf.nodes.size(), -1);
        for (int i = 0; i < std::ssize(gltf.nodes); ++i) {
            for (const int child : gltf.nodes[i].children) {
                // With one parent at most, a node enters `order` once, so the walk below comes to
                // an end.
                Require(At(parents, child, "node") < 0, "a node has two parents");
                parents[child] = i;
            }
        }
        std::vector<int> order;
        for (int i = 0; i < std::ssize(parents); ++i) {
            if (parents[i] < 0) order.push_back(i);
        }

        nodeIndices.resize(gltf.nodes.size());
        // The list grows as it is walked, level by level from the roots, so a parent has its new
        // index before its children ask for it. If nodes 1 and 2 are roots and 0 is a child of 2,
        // the order is 1, 2, 0 and `nodeIndices` is {2, 0, 1}.
        for (int i = 0; i < std::ssize(order); ++i) {
            const tinygltf::Node& node = gltf.nodes[order[i]];
            const int parent = parents[order[i]];
            nodeIndices[order[i]] = i;
            model.nodes.push_back({node.name, parent < 0 ? -1 : nodeIndices[parent], RestPose(node)});
            order.insert(order.end(), node.children.begin(), node.children.end());
        }
        // Nodes in a cycle all have parents and cannot be reached from a root, so they are absent
        // from `order`.
        Require(order.size() == gltf.nodes.size(), "a node is its own ancestor");
    }

    template <class T, class Convert>
    void ImportTrack(const tinygltf::AnimationSampler& sampler, KeyTrack<T>& track, AnimationClip& clip,
                     Convert convert) {
        track = {ReadScalars(sampler.input), {}, sampler.interpolation == "STEP"};
        // KeyTrack::Sample does a binary search on the times. Equal neighbours are allowed.
        Require(std::ranges::is_sorted(track.times), "the keys of clip '" + clip.name + "' are out of order");
        // A spline stores a tangent on each side of every value; its keys are joined by straight lines here.
        const size_t stride = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        const std::vector<Vec4> values = ReadVectors(sampler.output);
        Require(values.size() == track.times.size() * stride, "clip '" + clip.name + "' lacks values for its keys");
        // For a spline, 3 / 2 = 1 starts at the first value between its tangents and goes on with
        // 4, 7 and so on; otherwise it is 0, 1, 2. Tangents must not reach `convert`, which for
        // rotations refuses what is not near unit length.
        for (size_t i = stride / 2; i < values.size(); i += stride) track.values.push_back(convert(values[i]));
        // The clip lasts until the last key of its longest track.
        clip.duration = std::max(clip.duration, track.times.back());
    }

    void ImportClip(const tinygltf::Animation& animation) {
        AnimationClip& clip = model.clips.emplace_back();
        clip.name = animation.name;
        // Tracks that no channel fills stay empty, and sampling them gives the caller's fallback.
        // Channels with another path than the three below are passed over.
        clip.tracks.resize(model.nodes.size());
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const tinygltf::AnimationSampler& sampler = At(animation.samplers, channel.sampler, "sampler");
            NodeTracks& tracks = clip.tracks[At(nodeIndices, channel.target_node, "node")];
            if (channel.target_path == "translation") {
                ImportTrack(sampler, tracks.position, clip, MirrorPoint);
            } else if (channel.target_path == "rotation") {
                ImportTrack(sampler, tracks.rotation, clip, [this](const Vec4& v) { return ToRotation(v); });
            } else if (channel.target_path == "scale") {
                ImportTrack(sampler, tracks.scale, clip, [](const Vec4& v) { return Vec3(v); });
            }
        }
    }

    /// Returns the index of the skin's first joint.
    size_t ImportSkin(const tinygltf::Skin& skin) {
        // A skin's joints lie in one unbroken run, so joint j of the skin is `first + j` in the
        // model.
        const size_t first = model.joints.size();
        for (const int node : skin.joints) model.joints.push_back({At(nodeIndices, node, "node")});
        if (skin.inverseBindMatrices < 0) return first;

        size_t width = 0;
        const std::vector<float> numbers = ReadNumbers(skin.inverseBindMatrices, width);
        Require(width == 16 && numbers.size() >= 16 * skin.joints.size(), "a skin lacks bind matrices");
        for (size_t i = 0; i < skin.joints.size(); ++i) {
            Mat4& matrix = model.joints[first + i].inverseBind;
            // The numbers come column by column: number 13 goes to column 3, row 1, the Y of the
            // translation.
            for (int j = 0; j < 16; ++j) matrix[j / 4][j % 4] = numbers[16 * i + j];
            matrix = MirrorMatrix(matrix);
        }
        return first;
    }

    void ImportMeshes() {
        std::vector<size_t> firstJoints;
        firstJoints.reserve(gltf.skins.size());
        for (const tinygltf::Skin& skin : gltf.skins) firstJoints.push_back(ImportSkin(skin));
        const std::vector<Mat4> rest = model.RestMatrices();

        for (size_t i = 0; i < gltf.nodes.size(); ++i) {
            const tinygltf::Node& node = gltf.nodes[i];
            if (node.mesh < 0) continue;
            const Mat4& placement = rest[nodeIndices[i]];
            size_t firstJoint = 0, jointCount = 0;
            // A skinned mesh is not moved by its own node: its vertices stay as they are stored,
            // and its joints place them.
            if (node.skin >= 0) {
                firstJoint = At(firstJoints, node.skin, "skin");
                jointCount = gltf.skins[node.skin].joints.size();
            } else if (!gltf.skins.empty() || !gltf.animations.empty()) {
                firstJoint = model.joints.size();
                // In a file with skins or clips, a mesh without a skin gets a joint of its own.
                // Place bakes the node's rest matrix into the vertices, and the inverse here takes
                // it out again before the node's current matrix is applied, so at rest the two
                // cancel.
                model.joints.push_back({nodeIndices[i], glm::inverse(placement)});
            }
            for (const tinygltf::Primitive& primitive : At(gltf.meshes, node.mesh, "mesh").primitives) {
                ModelMesh& mesh = model.meshes.emplace_back(ReadMesh(primitive, firstJoint, jointCount));
                if (node.skin < 0) Place(mesh, placement);
            }
        }
        // Vertices hold joint numbers in 8 bits. ReadMesh may already have wrapped one, 300 to 44
        // for instance, but such a model does not get past this line.
        Require(model.joints.size() <= 256, "there are more than 256 joints");
    }

    /// With a `jointCount` of 0 the whole mesh follows `firstJoint`.
    ModelMesh ReadMesh(const tinygltf::Primitive& primitive, size_t firstJoint, size_t jointCount) const {
        Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a mesh is not made of triangles");
        Require(primitive.attributes.contains("POSITION"), "a mesh has no positions");
        const std::vector<Vec4> positions = ReadVectors(primitive.attributes.at("POSITION"));
        // A missing attribute is filled in for each vertex: normals point up, colours are white,
        // and the weight lies wholly on the first joint. The lengths must agree, because one index
        // reads all the lists.
        const auto attribute = [&](const char* name, Vec4 fallback) {
            const auto found = primitive.attributes.find(name);
            if (found == primitive.attributes.end()) return std::vector<Vec4>(positions.size(), fallback);
            std::vector<Vec4> values = ReadVectors(found->second);
            Require(values.size() == positions.size(), fmt::format("{} and POSITION differ in length", name));
            return values;
        };
        const auto normals = attribute("NORMAL", {0, 1, 0, 0}), colors = attribute("COLOR_0", Vec4(1));
        const auto joints = attribute("JOINTS_0", Vec4(0)), weights = attribute("WEIGHTS_0", {1, 0, 0, 0});

        ModelMesh mesh;
        for (size_t i = 0; i < positions.size(); ++i) {
            ModelVertex& vertex = mesh.vertices.emplace_back();
            vertex = {MirrorPoint(positions[i]), MirrorPoint(normals[i]), colors[i], {uint8_t(firstJoint)}};
            if (jointCount == 0) continue;
            vertex.weights = weights[i];
            for (int j = 0; j < 4; ++j) {
                // Checked before the casts, which would turn a negative or too large number into
                // some other joint. With a `firstJoint` of 20, joint 3 of the skin becomes 23.
                Require(joints[i][j] >= 0 && joints[i][j] < float(jointCount), "a vertex names a missing joint");
                vertex.joints[j] = uint8_t(firstJoint + size_t(joints[i][j]));
            }
        }

        if (primitive.indices < 0) {
            // Without indices the vertices form triangles in the order they are stored: 0, 1, 2,
            // then 3, 4, 5.
            mesh.indices.resize(positions.size());
            std::iota(mesh.indices.begin(), mesh.indices.end(), 0);
        } else {
            for (const float index : ReadScalars(primitive.indices)) {
                Require(index >= 0 && index < float(positions.size()), "a triangle names a missing vertex");
                mesh.indices.push_back(uint32_t(index));
            }
        }
        // FlipWinding goes by threes and would read past the end otherwise.
        Require(mesh.indices.size() % 3 == 0, "a mesh ends in part of a triangle");
        // Mirroring the positions turned the triangles inside out; making 0, 1, 2 into 0, 2, 1
        // lets them face outwards again.
        FlipWinding(mesh);

        if (primitive.material >= 0) {
            const tinygltf::Material& material = At(gltf.materials, primitive.material, "material");
            mesh.color = ToVector(material.pbrMetallicRoughness.baseColorFactor, Vec4(1));
            mesh.emissive = ToVector(material.emissiveFactor, Vec4(0));
            // The material's name decides this, not its alpha settings.
            mesh.isSheer = material.name.ends_with("sheer");
        }
        return mesh;
    }

    static void FlipWinding(ModelMesh& mesh) {
        for (size_t i = 0; i < mesh.indices.size(); i += 3) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    }

    void Place(ModelMesh& mesh, const Mat4& placement) const {
        Require(std::isnormal(glm::determinant(placement)), "a node with a mesh is flat");
        // The inverse transpose keeps normals at right angles to a surface that is scaled
        // unevenly: under a scale of (2, 1, 1), the normal (1, 1, 0) turns towards (0.5, 1, 0). It
        // needs an invertible matrix, hence the check above.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement)));
        for (ModelVertex& vertex : mesh.vertices) {
            vertex.position = placement * Vec4(vertex.position, 1);
            // A zero normal stays zero, as normalizing it would divide by zero.
            if (vertex.normal != Vec3(0)) vertex.normal = glm::normalize(normalMatrix * vertex.normal);
        }
        // A placement that mirrors turns the triangles over once more, on top of the flip in
        // ReadMesh.
        if (glm::determinant(placement) < 0) FlipWinding(mesh);
    }

    void MeasureBounds() {
        if (model.meshes.empty()) return;
        // Starts from a real vertex, because a box that started at zero would stretch to the
        // origin even for a model that lies away from it. Vertices count where they are stored, so
        // movement in clips is not covered.
        model.bounds.min = model.bounds.max = model.meshes.front().vertices.front().position;
        for (const ModelMesh& mesh : model.meshes) {
            for (const ModelVertex& vertex : mesh.vertices) model.bounds.Include(vertex.position);
        }
    }

    // A view, not a copy: the name has to outlive the importer, which it does in FromGltf, where
    // the importer lasts for a single expression.
    std::string_view file;
    tinygltf::Model gltf;
    Model model;
    /// Where each of the file's nodes went in `model.nodes`.
    std::vector<int> nodeIndices;
};

}  // namespace

Model Model::FromGltf(std::string_view bytes, std::string_view file) {
    return Importer(bytes, file).Import();
}

}  // namespace Engine
