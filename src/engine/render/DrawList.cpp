/*
 * Turns the model renderers into a list of pieces sorted by distance, and draws them one at a time
 * on request. `Gather` uploads a model when it first meets it and keeps the buffers for later
 * frames while the model lives. The items hold bare pointers to renderers, models and buffers, so
 * they are meant for the frame they were gathered in.
 */
#include "engine/render/DrawList.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/gl/Shader.h"

namespace Engine {
namespace {

/// The size of `bones` in "shaders/mesh.glsl".
constexpr size_t maxJoints = 48;

/// Lying down or reaching out, a figure stays within its own height of its middle.
Bounds InAnyPose(const Bounds& rest) {
    // A cube, so that turning the figure does not matter. A box of 1 x 2 x 2 has a diagonal of 3,
    // which gives sides of 5.1, or 2.55 each way from the middle.
    return Bounds::FromCenter(rest.Center(), Vec3(Length(rest.Size()) * 1.7f));
}

}  // namespace

void DrawList::Gather(Vec3 eye, float clearance, const SceneObject* subject) {
    std::erase_if(uploaded, [](const auto& entry) { return entry.first.expired(); });
    items.clear();
    for (ModelRenderer* renderer : ModelRenderer::All()) {
        const std::shared_ptr<const Model> model = renderer->DrawnModel();
        if (!model) continue;
        if (model->joints.size() > maxJoints) {
            throw EngineError("{}: its model has more than {} joints", renderer->Owner().Path(), maxJoints);
        }
        // Builds the buffers only if the model has none yet. A map's entries stay in place when
        // others are added, so the pointers kept in `items` hold during the loop.
        ModelBuffers& buffers = uploaded.try_emplace(model, *model).first->second;
        const Mat4 toWorld = renderer->Owner().DrawMatrix();
        for (const ModelBuffers::Piece& piece : buffers.Pieces()) {
            Bounds bounds = piece.bounds.Transformed(toWorld);
            const float distanceSquared = bounds.DistanceSquared(eye);
            if (model->IsSkinned()) {
                // What the camera follows stays in the picture however near the eye comes; the renderer thins it.
                const bool isSubject = &renderer->Owner().Root() == subject;
                // Measured from the box before it is widened; the widened one would hide
                // characters that are still well away. A clearance of 0.25 compares with 0.0625.
                if (!isSubject && distanceSquared < clearance * clearance) continue;
                bounds = InAnyPose(bounds);
            }
            items.push_back({renderer, model.get(), &buffers, &piece, toWorld, bounds, distanceSquared,
                             LengthSquared(bounds.Center() - eye)});
        }
    }
    // Stable, so that pieces at equal distances keep their order instead of swapping from frame to
    // frame.
    std::ranges::stable_sort(items, {}, &DrawItem::sortKey);
}

void DrawList::Draw(const DrawItem& item, Shader& shader) {
    if (item.model->IsSkinned()) {
        bones.clear();
        if (const Ref<Animator> animator = item.renderer->Owner().GetComponent<Animator>()) {
            for (const Mat4& skin : animator->SkinMatrices()) bones.push_back(item.toWorld * skin);
        } else {
            const std::vector<Mat4> rest = item.model->RestMatrices();
            for (const ModelJoint& joint : item.model->joints) {
                // `inverseBind` leads from the model into the joint's space, the rest matrix back
                // out of it, and `toWorld` into the world. The rest matrices are indexed by node,
                // not by joint.
                bones.push_back(item.toWorld * rest[joint.node] * joint.inverseBind);
            }
        }
        shader.Set("bones", bones);
    } else {
        shader.Set("model", item.toWorld);
    }
    item.buffers->Draw(*item.piece);
    ++counts.draws;
    // Three indices make a triangle, so a count of 36 adds 12.
    counts.triangles += int(item.piece->count / 3);
}

}  // namespace Engine
