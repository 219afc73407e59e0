/*
 * Builds a scene for showing models, templates and maps, and points a camera at it. What Add makes
 * hangs under one parent object, and the effects and the framing search only below that parent.
 * Map scenery, sun and floor stay outside it. Furnish looks for a sun at the moment it is called,
 * so it belongs after the calls that may bring one.
 */
#include "Stage.h"

#include "combat/levels/LevelMap.h"
#include "combat/levels/LevelMapAsset.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Model.h"
#include "engine/core/Text.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/render/Light.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Templates.h"

namespace Preview {

using namespace Engine;

namespace {

constexpr const char* clipsKey = "models/clips.glb";

// Carries the animator's root motion over to the object: the step is added to the position, and
// the turn is applied on the left, about the world's axes.
class RootMover : public Component {
    void OnRootMotion() override {
        const Animator& animator = Owner().Require<Animator>();
        Owner().SetPositionAndRotation(Owner().Position() + animator.DeltaPosition(),
                                       animator.DeltaRotation() * Owner().Rotation());
    }
};

/// Tiles of one metre, with gaps between them.
std::shared_ptr<Model> RuledFloor() {
    auto model = std::make_shared<Model>();
    ModelMesh& mesh = model->meshes.emplace_back();
    // Six vertices of their own for each square, as two triangles that both wind to face up.
    const auto addSquare = [&](Vec3 corner, float side, float shade) {
        for (const Vec2 step : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(1, 0)}) {
            mesh.indices.push_back(uint32_t(mesh.vertices.size()));
            mesh.vertices.push_back({.position = corner + Vec3(step.x, 0, step.y) * side, .color{Vec3(shade), 1}});
        }
    };
    constexpr int reach = 16;
    // A dark sheet 32 m wide lies half a centimetre below the tiles and shows through the gaps.
    // Each tile is inset by 0.01 and 0.98 wide, which leaves 2 cm between neighbours.
    addSquare({-reach, -0.005f, -reach}, 2 * reach, 0.2f);
    for (int x = -reach; x < reach; ++x) {
        for (int z = -reach; z < reach; ++z) addSquare(Vec3(x, 0, z) + Vec3(0.01f, 0, 0.01f), 0.98f, 0.3f);
    }
    return model;
}

SceneObject& InstantiateText(const std::string& json, SceneObject* parent, Placement placement) {
    // Equal texts hash to the same key and so share one template. Instantiate takes the key
    // without the "templates/" folder.
    const std::string key = fmt::format("preview/{}", std::hash<std::string>()(json));
    Assets::Provide("templates/" + key, json);
    return Instantiate(key, parent, placement);
}

}  // namespace

std::vector<float> ParseNumbers(const std::string& text, size_t count) {
    std::vector<float> numbers;
    for (const std::string_view piece : Split(text, ',')) {
        // An empty piece counts as zero, so "1,,3" reads as 1, 0, 3.
        const std::optional<float> number = piece.empty() ? 0 : ParseNumber<float>(piece);
        if (!number) throw EngineError("\"{}\" is not a list of numbers", text);
        numbers.push_back(*number);
    }
    // Pads with zeros and also cuts: with a count of 4, "1,2" gives 1, 2, 0, 0, and a fifth number
    // is dropped.
    numbers.resize(count);
    return numbers;
}

Stage::Stage(std::string clip)
    : clip(std::move(clip)),
      things(SceneObject::Create("Things")),
      camera(SceneObject::Create("Camera").AddComponent<Camera>()) {
    // Characters cannot be shown without it.
    InstantiateText(R"({"MCharacterManager": {}})", nullptr, {});
}

void Stage::Add(const std::string& thing) {
    const size_t at = thing.find('@');
    // Without an "@" this takes the whole text. "a.glb@1,0,2,90" gives the key "a.glb", placed at
    // (1, 0, 2) and turned by 90 degrees.
    const std::string key = thing.substr(0, at);
    const std::vector<float> place = ParseNumbers(at == std::string::npos ? "" : thing.substr(at + 1), 4);
    const Placement placement{{place[0], place[1], place[2]}, AngleAxis(place[3], Axis::up)};
    if (!key.ends_with(".glb") && !key.ends_with(".gltf")) {
        Instantiate(key, things.Get(), placement);
    } else if (clip.empty() || !Assets::Load<Model>(key)->IsSkinned()) {
        InstantiateText(fmt::format(R"({{"ModelRenderer": {{"model": "{}"}}}})", key), things.Get(), placement);
    } else {
        // Doubled braces are literal ones to fmt; the three single pairs take the model, the file
        // of clips and the clip's name.
        constexpr const char* json = R"({{"ModelRenderer": {{}}, "Animator": {{"model": "{}",
            "stateMachine": {{"clips": "{}", "states": {{"Clip": {{"clip": "{}"}}}}}}}}}})";
        SceneObject& actor = InstantiateText(fmt::format(json, key, clipsKey, clip), things.Get(), placement);
        actor.SetStepped(true);
        actor.AddComponent<RootMover>();
    }
}

void Stage::UseMap(const std::string& key) {
    const auto map = Assets::Load<GamePlays::VeltrixFighter::LevelMapAsset>(key);
    map->ApplyLighting();
    // Has no parent, so Extent does not count the scenery and PlayEffects does not reach it.
    Instantiate(map->levelMapPrefab->Owner());
}

void Stage::Furnish() {
    // One sun from any source is enough, and then the floor is left out too.
    if (std::ranges::count(Light::All(), LightKind::Sun, &Light::kind) > 0) return;
    InstantiateText(R"({"Light": {"kind": "Sun", "color": "#ffedd0", "intensity": 0.9}})", nullptr,
                    {.rotation = FromEuler({48, 215, 0})});
    auto& floor = SceneObject::Create("Floor").AddComponent<ModelRenderer>();
    floor.model = RuledFloor();
    floor.rim = 0;
}

// Looks in the shared clips file, whatever has been added, and throws when the name is not there.
float Stage::ClipSeconds() const {
    const AnimationClip* found = Assets::Load<Model>(clipsKey)->FindClip(clip);
    if (!found) throw EngineError("{} has no clip \"{}\"", clipsKey, clip);
    return found->duration;
}

void Stage::PlayEffects() {
    for (const Ref<FeedbackPlayer>& player : things->GetComponentsInChildren<FeedbackPlayer>()) player->Play();
    for (const Ref<ParticleSystem>& system : things->GetComponentsInChildren<ParticleSystem>()) {
        // A feedback player may have started the system just above; it is not started again.
        if (!system->IsPlaying()) system->Play();
    }
}

Bounds Stage::Extent() const {
    std::optional<Bounds> extent;
    for (const Ref<ModelRenderer>& renderer : things->GetComponentsInChildren<ModelRenderer>()) {
        if (!renderer->DrawnModel()) continue;
        const Bounds own = renderer->DrawnModel()->bounds.Transformed(renderer->Owner().DrawMatrix());
        // Starts from the first box, so that the origin is not drawn in when everything stands
        // away from it.
        if (!extent) extent = own;
        extent->Include(own.min);
        extent->Include(own.max);
    }
    // With nothing drawn, the camera still gets a box to frame, around a point one metre up.
    return extent.value_or(Bounds::FromCenter(Axis::up, Vec3(2)));
}

void Stage::Orbit(float yaw, float pitch, float zoom) {
    constexpr float fieldOfView = 30;
    const Bounds extent = Extent();
    // Backs off by 0.6 of the diagonal, a little over half, for some margin. A diagonal of 2 m
    // gives 1.2 / tan(15°), about 4.5 m, and a zoom of 2 halves that. The zoom must be above zero.
    const float distance = Length(extent.Size()) * 0.6f / std::tan(Radians(fieldOfView / 2)) / zoom;
    LookFrom(extent.Center() - FromEuler({pitch, yaw, 0}) * Axis::forward * distance, yaw, pitch);
    // Must follow LookFrom, which puts the default field of view back.
    camera->fieldOfView = fieldOfView;
}

void Stage::LookFrom(Vec3 position, float yaw, float pitch) {
    camera->Owner().SetPositionAndRotation(position, FromEuler({pitch, yaw, 0}));
    camera->fieldOfView = Viewpoint().fieldOfView;
}

}  // namespace Preview
