#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/ModelBuffers.h"

namespace Engine {

class ModelRenderer;
class SceneObject;
class Shader;

/// One piece of one renderer's model, placed for this frame.
struct DrawItem {
    ModelRenderer* renderer;
    const Model* model;
    ModelBuffers* buffers;
    const ModelBuffers::Piece* piece;
    Mat4 toWorld;
    /// In the world. A skinned model's holds any pose.
    Bounds bounds;
    /// Squared, from the eye to the nearest point of `bounds`.
    float distanceSquared;
    /// Squared, from the eye to the middle of `bounds`: the order of drawing.
    float sortKey;
};

/// What there is to draw in a frame.
class DrawList {
public:
    struct Counts {
        int draws = 0;
        int triangles = 0;
    };

    /// Leaves out the characters within `clearance` metres of the eye, but for those below `subject`.
    void Gather(Vec3 eye, float clearance, const SceneObject* subject = nullptr);
    /// From near to far by their middles. Opaques drawn in this order hide what lies behind them before it is shaded,
    /// where the nearest points would put the ground, which reaches the eye, before everything that stands on it.
    const std::vector<DrawItem>& Items() const { return items; }

    /// With the shader in use, which must be its skinned variant for a skinned model.
    void Draw(const DrawItem& item, Shader& shader);
    /// The totals of `Draw` since the last call.
    Counts TakeCounts() { return std::exchange(counts, {}); }

private:
    /// Weak, so that the buffers of a model that has been released can go too.
    std::map<std::weak_ptr<const Model>, ModelBuffers, std::owner_less<>> uploaded;
    std::vector<DrawItem> items;
    std::vector<Mat4> bones;
    Counts counts;
};

}  // namespace Engine
