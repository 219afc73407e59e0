/*
 * Builds a small binary glTF file in memory for the animation and model tests. The constructor
 * describes the figure in json and collects the vertex and key data in numbers; Glb then packs
 * both into one string. Both members are public so that a test can change them in between.
 */
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/data/Json.h"

namespace Engine {

/// A glTF figure of three bones, Root > Hips > LeftHand, with one triangle and a few clips. Its numbers are in glTF's
/// own space, where the figure's left is +x.
class TestModel {
public:
    // hipsHeight changes only the resting pose. The clips stay those of a figure with hips at 1,
    // which lets tests play them on a figure of other proportions.
    explicit TestModel(float hipsHeight = 1) {
        json = Json::Parse(R"({"asset": {"version": "2.0"}, "accessors": [], "bufferViews": [], "animations": [],
            "nodes": [{"name": "LeftHand", "translation": [0.5, 0, 0]}, {"name": "Hips", "children": [0]},
                      {"name": "Root", "children": [1]}, {"name": "Body", "mesh": 0, "skin": 0}],
            "skins": [{"joints": [1, 0]}],
            "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0.5, 0, 1]}, "emissiveFactor": [0, 0, 1]}]})");
        Item("nodes", 1)["translation"] = Json::Array{0, hipsHeight, 0};
        Json primitive = Json::Members{{"material", 0}};
        // Braced lists are evaluated from left to right, so POSITION becomes accessor 0 and NORMAL
        // accessor 1. Tests that damage the model count on these numbers.
        primitive["attributes"] = Json::Members{{"POSITION", Add("VEC3", 3, {0, 0, 0, 1, 0, 0, 0, 1, 0})},
                                                {"NORMAL", Add("VEC3", 3, {0, 0, 1, 0, 0, 1, 0, 0, 1})},
                                                {"COLOR_0", Add("VEC3", 3, {1, 0, 0, 0, 1, 0, 0, 0, 1})},
                                                {"JOINTS_0", Add("VEC4", 4, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0})}};
        json["meshes"] = Json::Array{Json::Members{{"primitives", Json::Array{primitive}}}};

        AddClip("idle", hips, "translation", 1, {0, 1, 0, 0, 1, 0});
        AddClip("run", root, "translation", 0.5f, {0, 0, 0, 0, 0, 2});
        AddClip("slow_run", root, "translation", 0.5f, {0, 0, 0, 0, 0, 1});
        AddClip("left", root, "translation", 0.5f, {0, 0, 0, 1, 0, 0});
        // Eight values make two quaternions in the order x, y, z, w: no turn, then 90 degrees
        // about y.
        AddClip("turnLeft", root, "rotation", 0.1f, {0, 0, 0, 1, 0, 0.7071068f, 0, 0.7071068f});
        AddClip("punch", hand, "translation", 0.4f, {0.5f, 0, 0, 0.5f, 0, 1});
    }

    // The reference points into json and may dangle once the list grows.
    Json& Item(std::string_view list, size_t index) { return json[list].AsArray().at(index); }

    std::string Glb() {
        json["buffers"] = Json::Array{Json::Members{{"byteLength", numbers.size() * sizeof(float)}}};
        std::string text = json.ToText();
        // The JSON chunk must fill whole four-byte words. Unsigned negation gives the missing
        // count: a size of 1001 gets 3 spaces, 1004 gets none.
        text.append(-text.size() % 4, ' ');
        const std::string data(reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(float));
        const auto word = [](size_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
        // The 28 bytes are the file header of 12 and two chunk headers of 8 each. The explicit
        // length of 4 keeps the zero byte that ends "BIN".
        return "glTF" + word(2) + word(28 + text.size() + data.size()) + word(text.size()) + "JSON" + text +
               word(data.size()) + std::string("BIN\0", 4) + data;
    }

    Json json;
    std::vector<float> numbers;

private:
    // Positions in the constructor's "nodes" list; they must change together with it.
    static constexpr int hand = 0, hips = 1, root = 2;

    // Views and accessors grow in pairs, so one index serves both. The byte offset is taken before
    // the values are appended. With width 3, nine values count as 3 elements.
    size_t Add(const char* type, size_t width, const std::vector<float>& values) {
        const size_t index = json["accessors"].AsArray().size();
        json["bufferViews"].AsArray().push_back(
            Json::Members{{"buffer", 0}, {"byteOffset", numbers.size() * 4}, {"byteLength", values.size() * 4}});
        json["accessors"].AsArray().push_back(Json::Members{
            {"bufferView", index}, {"componentType", 5126}, {"type", type}, {"count", values.size() / width}});
        numbers.insert(numbers.end(), values.begin(), values.end());
        return index;
    }

    // The clip has two keys, at 0 and at its end, so half of the values belong to each: 6 make two
    // vectors, 8 two quaternions.
    void AddClip(const char* name, int node, const char* path, float seconds, const std::vector<float>& twoKeys) {
        const size_t times = Add("SCALAR", 1, {0, seconds});
        const size_t values = Add(twoKeys.size() == 8 ? "VEC4" : "VEC3", twoKeys.size() / 2, twoKeys);
        json["animations"].AsArray().push_back(Json::Parse(fmt::format(
            R"({{"name": "{}", "samplers": [{{"input": {}, "output": {}}}],
                 "channels": [{{"sampler": 0, "target": {{"node": {}, "path": "{}"}}}}]}})",
            name, times, values, node, path)));
    }
};

}  // namespace Engine
