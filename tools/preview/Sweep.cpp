#include "Sweep.h"

#include <chrono>
#include <map>
#include <set>

#include "Stage.h"
#include "combat/levels/GamePlayVeltrixFighterController.h"
#include "combat/levels/LevelController.h"
#include "combat/levels/LevelStage.h"
#include "combat/player/MPlayerController.h"
#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/core/Text.h"
#include "engine/data/Json.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/platform/OffScreen.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "shell/app/GameLoaderManager.h"
#include "shell/flow/MainFlowManager.h"
#include "shell/menus/UiGameplayTest.h"
#include "shell/menus/UiMenuHome.h"
#include "shell/menus/UiMenuPlay.h"
#include "shell/ui/UiManager.h"

namespace Preview {

using namespace Engine;
using namespace MCharacterController;
using GameFlows::MainFlow::MainFlowManager;
using GamePlays::VeltrixFighter::GamePlayVeltrixFighterController;
using GamePlays::VeltrixFighter::LevelStage;

namespace {

/// The clear floor of a fighting area, as docs/levels.md gives it. What can be walked on within `around` metres of it
/// belongs to the area as well.
struct Area {
    std::string name;
    float floor;
    Vec2 min, max;
};

/// A map, the first level that is played on it and its areas.
struct Plan {
    std::string map;
    int level;
    std::vector<Area> areas;
};

const std::vector<Plan>& Plans() {
    static const std::vector<Plan> plans = {
        {"rooftops",
         0,
         {{"terrace", 0, {-7, -5}, {7, 7}}, {"court", 0, {-6, 16}, {11, 27}}, {"helipad", 1.5f, {-4, 38}, {12, 52}}}},
        {"docks",
         1,
         {{"quay", 0, {-8, -7}, {8, 8}}, {"yard", 0, {-8, 13}, {9, 29}}, {"pier", 1.2f, {-7, 39}, {9, 53}}}},
        {"plaza",
         3,
         {{"street", 0, {-7, -7}, {7, 9}},
          {"square", 0.6f, {-9, 14}, {9, 30}},
          {"dance floor", 1.8f, {-8, 37}, {8, 53}}}},
    };
    return plans;
}

constexpr float around = 4;
constexpr float spacing = 0.5f;
/// Metres from a wall, a prop or an overhang within which a place is swept.
constexpr float nearWall = 1.5f;
/// The hero's capsule.
constexpr float heroRadius = 0.3f, heroHeight = 1.8f;
/// What the hero's pixels are painted in, and in the picture of him alone, to tell him from the sky.
constexpr Color idColor{1, 0, 1, 1}, otherIdColor{0, 1, 0, 1};
/// Degrees of the player's own turn in each second of a walk, a brisk one.
constexpr float walkTurn = 90;
constexpr float swingWindow = 0.1f;

enum class Pitch { Level, Raised, Lowered };

const char* NameOf(Pitch pitch) {
    switch (pitch) {
        case Pitch::Level: return "level";
        case Pitch::Raised: return "raised";
        case Pitch::Lowered: return "lowered";
    }
    return "";
}

/// What the picture shows of the hero.
struct Sight {
    /// Of the pixels that he covers alone, the share that show him in the whole picture.
    float shown = 0;
    bool isHeadIn = false, isChestIn = false;
    /// The camera stands inside something solid.
    bool isInside = false;
    /// Metres from the camera to his head.
    float cameraDistance = 0;

    bool IsSeen() const { return isHeadIn && isChestIn && shown >= 0.5f; }
    /// Lower is worse.
    float Score() const { return shown + float(isHeadIn) + float(isChestIn); }
};

struct Pose {
    int area = 0;
    Vec3 place{0};
    float heading = 0;
    Pitch pitch = Pitch::Level;
    /// For the figures in front of him: which, and how far in front.
    std::string figure;
    float figureDistance = 0;
    /// For a moment of a walk: seconds into it, from where and which way the view turned, and what the player saw.
    float walkSeconds = -1;
    Vec3 walkStart{0};
    bool walkTurnsRight = false;
    std::shared_ptr<Image> picture;
    Sight sight;
};

/// What the walks along the walls found on a map.
struct Walks {
    float swing = 0;
    int count = 0;
    /// Moments looked at, a tenth of a second apart, and those in which he was not seen.
    int moments = 0;
    std::vector<Pose> unseen;
    /// Keeps every moment in `unseen`, seen or not, each with its picture.
    bool keepsAll = false;
};

LayerMask Solid() {
    return LayerMask::Of({"Default", "Barrier", "Fence"});
}

bool IsIdPixel(Image::Pixel pixel) {
    return pixel.r >= 150 && pixel.b >= 150 && pixel.g <= 90 && std::abs(int(pixel.r) - int(pixel.b)) <= 60;
}

/// The game as a player has it, on a level that the sweep chooses, with nobody to fight.
class Game {
public:
    explicit Game(double framesPerSecond) : frameSeconds(1 / framesPerSecond) {
        Screen::SetSize({640, 360});
        Scenes::Load(Scenes::KeyOf(0));
        if (!RunUntil([] { return IsSettledOn<GameFlows::MainFlow::Ui::UiMenuHome>(); }, 600))
            throw EngineError("the home menu did not open");
    }

    void Frame() { Application::Current().RunFrame(frameSeconds); }
    void Run(double seconds) {
        for (int frame = int(std::lround(seconds / frameSeconds)); frame > 0; --frame) Frame();
    }
    bool RunUntil(const std::function<bool()>& test, double seconds) {
        for (double left = seconds; !test(); left -= frameSeconds) {
            if (left <= 0) return false;
            Frame();
        }
        return true;
    }

    /// From the home menu, as its Play button does; the enemies are put away.
    MPlayerController& Play(int level) {
        MainFlowManager& flow = *MainFlowManager::Instance();
        // Every level, locked or not, as the home menu shows it once it is the current one.
        const auto make = [&flow, level] {
            flow.RemoveLevel();
            flow.Start(flow.CreateLevelAsync(level));
        };
        const auto ui = UiSys::UiManager::Instance();
        if (ui->GetCurrentActivityPanel().As<GameFlows::MainFlow::Ui::UiMenuHome>()) {
            make();
        } else if (!ui->SwitchPanel<GameFlows::MainFlow::Ui::UiMenuHome>(make)) {
            throw EngineError("the home menu was refused");
        }
        if (!RunUntil([&] { return flow.CanStartLevel() && IsSettledOn<GameFlows::MainFlow::Ui::UiMenuHome>(); }, 600))
            throw EngineError("level {} was not made", level);
        UiSys::UiManager::Instance()->GetPanel<GameFlows::MainFlow::Ui::UiMenuHome>()->OnClick_PlayBt();
        if (!RunUntil([] { return IsSettledOn<GameFlows::MainFlow::Ui::UiMenuPlay>(); }, 60))
            throw EngineError("level {} did not start", level);
        const auto levelGame = GamePlayVeltrixFighterController::Instance();
        for (const Ref<LevelStage>& stage : levelGame->levelController->Owner().GetComponentsInChildren<LevelStage>())
            stage->Owner().SetActive(false);
        // So do the arrow that points to the fight, which is no panel, and the buttons that only test mode shows.
        const SceneObject& play = ui->GetPanel<GameFlows::MainFlow::Ui::UiMenuPlay>()->Owner();
        for (const auto& rule : play.GetComponentsInChildren<GameFlows::MainFlow::Ui::UiGameplayTest>())
            rule->SetEnabled(false);
        for (const char* name : {"Hud/Pointer", "Test"}) {
            if (const Ref<SceneObject> unseen = play.Find(name)) unseen->SetActive(false);
        }
        Run(0.5);
        return *levelGame->playerController;
    }

private:
    template <class Panel>
    static bool IsSettledOn() {
        const auto ui = UiSys::UiManager::Instance();
        if (!ui || ui->IsBusy() || GameLoaderManager::Instance()->Active()) return false;
        const auto panel = ui->GetCurrentActivityPanel().As<Panel>();
        return panel && panel->IsSettled() && panel->IsFree();
    }

    double frameSeconds;
};

/// The places of a map that the hero can stand on near a wall, by area.
struct Places {
    std::vector<std::vector<Vec3>> nearWalls;
    /// For each area, the way along the nearest wall at each place, level.
    std::vector<std::vector<Vec3>> alongWalls;
};

std::optional<float> FloorAt(Vec2 spot, float floor) {
    const float top = floor + heroHeight + 0.1f;
    const auto hit = Physics::Raycast({spot.x, top, spot.y}, -Axis::up, heroHeight + 1.2f, Solid());
    if (!hit || hit->normal.y < 0.7f || hit->distance <= 0) return std::nullopt;
    return hit->point.y;
}

bool HasRoom(Vec3 feet) {
    std::array<Ref<Collider>, 4> found;
    for (const float height : {heroRadius + 0.12f, heroHeight / 2, heroHeight - heroRadius}) {
        if (Physics::OverlapSphere(feet + Axis::up * height, heroRadius, found, Solid()) > 0) return false;
    }
    return true;
}

/// The level way along the nearest wall within reach, or nothing when none is.
std::optional<Vec3> WallNear(Vec3 feet) {
    std::optional<RayHit> nearest;
    for (const float height : {0.3f, 1.0f, 1.7f}) {
        for (int step = 0; step < 16; ++step) {
            const Vec3 way = AngleAxis(step * 22.5f, Axis::up) * Axis::forward;
            const auto hit = Physics::Raycast(feet + Axis::up * height, way, nearWall, Solid());
            if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
        }
    }
    if (nearest) {
        const Vec3 out = ProjectOnPlane(nearest->normal, Axis::up);
        return Length(out) > 0.1f ? Normalized(Cross(Axis::up, out)) : Axis::right;
    }
    // An overhang: anything over his head within reach.
    if (Physics::Raycast(feet + Axis::up * heroHeight, Axis::up, nearWall, Solid())) return Axis::right;
    return std::nullopt;
}

Places FindPlaces(const Plan& plan) {
    Places places;
    std::set<std::pair<int, int>> taken;
    for (const Area& area : plan.areas) {
        auto& nearWalls = places.nearWalls.emplace_back();
        auto& alongWalls = places.alongWalls.emplace_back();
        const Vec2 middle = (area.min + area.max) / 2.0f;
        const std::optional<Vec3> start = NavMesh::SamplePosition({middle.x, area.floor, middle.y}, 3);
        for (float x = area.min.x - around; x <= area.max.x + around; x += spacing) {
            for (float z = area.min.y - around; z <= area.max.y + around; z += spacing) {
                const std::pair<int, int> cell{int(std::lround(x / spacing)), int(std::lround(z / spacing))};
                const std::optional<float> floor = FloorAt({x, z}, area.floor);
                if (taken.contains(cell) || !floor || std::abs(*floor - area.floor) > 1) continue;
                const Vec3 feet(x, *floor, z);
                // Where a path can lead from the middle of the area, and not on top of a box.
                const std::optional<Vec3> onMesh = NavMesh::SamplePosition(feet, 0.8f);
                if (!onMesh || std::abs(onMesh->y - feet.y) > 0.4f || !HasRoom(feet)) continue;
                NavMeshPath path;
                if (start && (!NavMesh::CalculatePath(*start, *onMesh, path) || !path.isComplete)) continue;
                const std::optional<Vec3> along = WallNear(feet);
                if (!along) continue;
                taken.insert(cell);
                nearWalls.push_back(feet);
                alongWalls.push_back(*along);
            }
        }
    }
    return places;
}

float YawOf(Quat rotation) {
    const Vec3 ahead = rotation * Axis::forward;
    return Degrees(std::atan2(ahead.x, ahead.z));
}

class Sweeper {
public:
    explicit Sweeper(const SweepOptions& options) : options(options), game(options.framesPerSecond) {}

    void Run() {
        if (!options.poses.empty() || !options.walks.empty()) return ShowPoses();
        const auto start = std::chrono::steady_clock::now();
        std::vector<Pose> worstOfAll;
        int poses = 0, seen = 0, inside = 0, hiddenPoses = 0, hiddenSeen = 0, walkMoments = 0, walkSeen = 0;
        float swing = 0;
        for (const Plan& plan : Plans()) {
            if (!options.maps.empty() && std::ranges::count(options.maps, plan.map) == 0) continue;
            hero = &game.Play(plan.level);
            const Places places = FindPlaces(plan);

            std::vector<Pose> mapPoses;
            int index = 0;
            for (size_t area = 0; area < places.nearWalls.size(); ++area) {
                for (const Vec3& place : places.nearWalls[area]) {
                    for (int way = 0; way < 8; ++way) {
                        for (const Pitch pitch : {Pitch::Level, Pitch::Raised, Pitch::Lowered}) {
                            if (index++ % options.every != 0) continue;
                            Pose pose{int(area), place, way * 45.0f, pitch};
                            Settle(pose);
                            pose.sight = Look();
                            mapPoses.push_back(pose);
                        }
                    }
                }
            }
            Walks walks;
            index = 0;
            for (size_t area = 0; area < places.nearWalls.size(); ++area) {
                const auto& spots = places.nearWalls[area];
                // One walk in each few metres of wall, from every fourth place, each way round.
                for (size_t spot = 0; spot < spots.size(); spot += 4) {
                    if (index++ % options.every != 0) continue;
                    // Each way round in turn, however many are left out.
                    const float turnWay = walks.count++ % 2 ? 1 : -1;
                    Walk(int(area), spots[spot], places.alongWalls[area][spot], turnWay, walks);
                }
            }
            std::vector<Pose> hidden;
            index = 0;
            for (size_t area = 0; area < plan.areas.size(); ++area) {
                const Area& open = plan.areas[area];
                const Vec2 middle = (open.min + open.max) / 2.0f;
                const Vec3 place(middle.x, FloorAt(middle, open.floor).value_or(open.floor), middle.y);
                for (const char* figure : {"thug", "bruiser", "guard", "gorvald"}) {
                    for (const float distance : {1.0f, 2.0f, 4.0f}) {
                        for (int way = 0; way < 8; ++way) {
                            if (index++ % options.every != 0) continue;
                            Pose pose{int(area), place, way * 45.0f, Pitch::Level, figure, distance};
                            pose.sight = LookPast(pose);
                            hidden.push_back(pose);
                        }
                    }
                }
            }
            Report(plan, places, mapPoses, hidden, walks);

            poses += int(mapPoses.size());
            seen += int(std::ranges::count_if(mapPoses, [](const Pose& pose) { return pose.sight.IsSeen(); }));
            inside += int(std::ranges::count_if(mapPoses, [](const Pose& pose) { return pose.sight.isInside; }));
            hiddenPoses += int(hidden.size());
            hiddenSeen += int(std::ranges::count_if(hidden, [](const Pose& pose) { return pose.sight.IsSeen(); }));
            swing = std::max(swing, walks.swing);
            walkMoments += walks.moments;
            walkSeen += walks.moments - int(walks.unseen.size());
            for (Pose& pose : mapPoses) worstOfAll.push_back(pose);
            if (!options.shots.empty()) TakeShots(plan, mapPoses, hidden, walks);
            for (auto& [kind, figure] : figures) figure->Owner().Destroy();
            figures.clear();
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        Json result{Json::Members{}};
        result["poses"] = poses;
        result["seen"] = seen;
        result["swing"] = std::round(swing * 10) / 10;
        result["hidden_poses"] = hiddenPoses;
        result["hidden_seen"] = hiddenSeen;
        result["camera_inside"] = inside;
        result["walk_moments"] = walkMoments;
        result["walk_seen"] = walkSeen;
        result["seconds"] = std::round(seconds);
        fmt::print("{}\n", result.ToText());
    }

private:
    /// Puts him there, turns the view as the pose says, and lets the camera settle for a second without drawing.
    void Settle(const Pose& pose) {
        hero->ResetPositionAndRotation(pose.place, AngleAxis(pose.heading, Axis::up));
        if (const Ref<VirtualCamera> live = VirtualCamera::Live()) live->Snap();
        // Any look at all holds off the look that would bring the view round by itself.
        const float up = pose.pitch == Pitch::Raised ? 5000.0f : pose.pitch == Pitch::Lowered ? -5000.0f : 0.0f;
        Input::Set("<Mouse>/delta", {0.01f, up});
        game.Frame();
        Input::Set("<Mouse>/delta", {0, 0});
        game.Run(1);
    }

    std::vector<Ref<ModelRenderer>> HeroRenderers() const {
        return hero->Owner().GetComponentsInChildren<ModelRenderer>();
    }

    Sight Look() {
        Sight sight;
        const Viewpoint view = Camera::Main()->CurrentView();
        std::array<Ref<Collider>, 1> found;
        // Barriers and fences are unseen, and the camera may yield into a barrier as long as it thins out.
        sight.isInside =
            Physics::OverlapSphere(view.position, Camera::Main()->nearPlane, found, LayerMask::Of({"Default"})) > 0;
        const PixelSize size = Screen::Size();
        const Mat4 toClip = Camera::Main()->Projection(float(size.x) / float(size.y)) * view.ViewMatrix();
        const Animator& animator = hero->Owner().Require<Animator>();
        const auto isIn = [&](HumanBone bone) {
            const std::optional<Vec3> place = animator.BonePosition(bone);
            if (!place) return false;
            const Vec4 clip = toClip * Vec4(*place, 1);
            if (clip.w <= 0) return false;
            const Vec2 ndc = Vec2(clip) / clip.w;
            if (std::abs(ndc.x) > 1 || std::abs(ndc.y) > 1) return false;
            return !Ui::IsCovered({(ndc.x + 1) / 2 * float(size.x), (1 - ndc.y) / 2 * float(size.y)});
        };
        sight.isHeadIn = isIn(HumanBone::Head);
        sight.cameraDistance = Distance(view.position, animator.BonePosition(HumanBone::Head).value_or(view.position));
        sight.isChestIn = isIn(HumanBone::Chest);

        const std::vector<Ref<ModelRenderer>> own = HeroRenderers();
        for (const Ref<ModelRenderer>& renderer : own) renderer->Flash(idColor, 1e6f);
        const Image whole = screen.Capture();
        // Alone: nothing else is drawn but the sky, which is nowhere near his colour.
        std::vector<Component*> others;
        for (ModelRenderer* renderer : ModelRenderer::All()) {
            if (std::ranges::count(own, renderer) == 0) others.push_back(renderer);
        }
        for (SpriteSource* source : SpriteSource::All()) others.push_back(source);
        for (const Ref<Canvas>& canvas : CanvasesOf()) others.push_back(canvas.Get());
        for (Component* other : others) other->SetEnabled(false);
        // Drawn in two colours, what changes is him, whatever the sky's colour.
        const Image alone = screen.Capture();
        for (const Ref<ModelRenderer>& renderer : own) renderer->Flash(otherIdColor, 1e6f);
        const Image aloneAgain = screen.Capture();
        for (Component* other : others) other->SetEnabled(true);
        for (const Ref<ModelRenderer>& renderer : own) renderer->Flash(idColor.WithAlpha(0), 0);

        int covered = 0, shown = 0;
        for (size_t i = 0; i < alone.pixels.size(); ++i) {
            const Vec3 change = Vec3(alone.pixels[i]) - Vec3(aloneAgain.pixels[i]);
            if (std::abs(change.r) + std::abs(change.g) + std::abs(change.b) < 200) continue;
            ++covered;
            shown += IsIdPixel(whole.pixels[i]);
        }
        sight.shown = covered > 0 ? float(shown) / float(covered) : 0;
        return sight;
    }

    static std::vector<Ref<Canvas>> CanvasesOf() {
        std::vector<Ref<Canvas>> canvases;
        for (SceneObject* root : Scenes::Roots()) {
            for (const Ref<Canvas>& canvas : root->GetComponentsInChildren<Canvas>()) {
                if (canvas->IsEnabled()) canvases.push_back(canvas);
            }
        }
        return canvases;
    }

    MCharacter& Figure(const std::string& kind) {
        auto& figure = figures[kind];
        if (!figure) {
            figure = Instantiate("characters/" + kind, nullptr, Placement{.position = Vec3(0, -50, 0)})
                         .Require<MCharacter>();
            figure->Initialized();
            figure->ActiveControl(false);
        }
        return *figure;
    }

    /// The hero in open ground, with a figure standing between him and the camera.
    Sight LookPast(const Pose& pose) {
        Settle(pose);
        const Vec3 camera = Camera::Main()->CurrentView().position;
        Vec3 toCamera = ProjectOnPlane(camera - pose.place, Axis::up);
        toCamera = Length(toCamera) > 0.1f ? Normalized(toCamera) : AngleAxis(pose.heading, Axis::up) * -Axis::forward;
        const Vec3 at = pose.place + toCamera * pose.figureDistance;
        MCharacter& figure = Figure(pose.figure);
        figure.Owner().SetActive(true);
        figure.ResetPositionAndRotation(at, LookRotation(-toCamera));
        game.Run(0.3);
        const Sight sight = Look();
        figure.ResetPositionAndRotation({0, -50, 0}, noRotation);
        figure.Owner().SetActive(false);
        return sight;
    }

    /// Walks him along the wall while the player turns the view right round. Keeps the largest turn that the view made
    /// in a tenth of a second beyond his, and looks for him in the picture every tenth of a second.
    void Walk(int area, Vec3 from, Vec3 along, float turnWay, Walks& walks) {
        hero->ResetPositionAndRotation(from, LookRotation(along));
        if (const Ref<VirtualCamera> live = VirtualCamera::Live()) live->Snap();
        Input::Set("<Mouse>/delta", {0.01f, 0});
        game.Frame();
        game.Run(1);

        const Ref<SceneObject> rig = Camera::Main()->Followed();
        if (!rig) return;
        const double seconds = 1.0 / options.framesPerSecond;
        const int window = std::max(int(std::lround(swingWindow / seconds)), 1);
        std::vector<Quat> relative;
        float turned = 0, lastYaw = YawOf(rig->Rotation());
        const float pixelsPerDegree = 1 / 0.15f;
        for (int frame = 0; turned < 360 && frame < int(8 / seconds); ++frame) {
            // The stick points along the wall, whichever way the view has turned.
            const Vec3 way = Inverse(LookRotation(ProjectOnPlane(rig->Rotation() * Axis::forward, Axis::up))) * along;
            Input::Set("<Gamepad>/leftStick", Vec2(way.x, way.z) * 0.6f);
            Input::Set("<Mouse>/delta", {turnWay * walkTurn * float(seconds) * pixelsPerDegree, 0});
            game.Frame();
            const float yaw = YawOf(rig->Rotation());
            turned += std::abs(DeltaAngle(lastYaw, yaw));
            lastYaw = yaw;
            relative.push_back(Inverse(rig->Rotation()) * Camera::Main()->CurrentView().rotation);
            if (relative.size() > size_t(window))
                walks.swing = std::max(walks.swing, Angle(relative[relative.size() - 1 - window], relative.back()));
            if (frame % window != window - 1) continue;
            ++walks.moments;
            Pose moment{area, hero->Owner().Position(), yaw, Pitch::Level};
            moment.walkSeconds = float((frame + 1) * seconds);
            moment.walkStart = from;
            moment.walkTurnsRight = turnWay > 0;
            moment.sight = Look();
            if (walks.keepsAll) {
                moment.picture = std::make_shared<Image>(screen.Capture());
            } else if (moment.sight.IsSeen()) {
                continue;
            } else if (!options.shots.empty()) {
                KeepPicture(moment, walks.unseen);
            }
            walks.unseen.push_back(std::move(moment));
        }
        Input::Set("<Gamepad>/leftStick", {0, 0});
        Input::Set("<Mouse>/delta", {0, 0});
        game.Frame();
    }

    /// Draws the moment as the player sees it, and keeps no more pictures than the worst moments need.
    void KeepPicture(Pose& moment, std::vector<Pose>& unseen) {
        moment.picture = std::make_shared<Image>(screen.Capture());
        std::vector<Pose*> drawn{&moment};
        for (Pose& other : unseen) {
            if (other.picture) drawn.push_back(&other);
        }
        if (drawn.size() <= size_t(std::max(options.worst, 0))) return;
        (*std::ranges::max_element(drawn, {}, [](const Pose* pose) { return pose->sight.Score(); }))->picture.reset();
    }

    std::string Describe(const Plan& plan, const Pose& pose) const {
        std::string text = fmt::format("{} ({:.1f}, {:.1f}) {:.0f}° {}", plan.areas[size_t(pose.area)].name,
                                       pose.place.x, pose.place.z, pose.heading, NameOf(pose.pitch));
        if (!pose.figure.empty()) text += fmt::format(" behind a {} at {:.0f} m", pose.figure, pose.figureDistance);
        if (pose.walkSeconds >= 0)
            text += fmt::format(" {:.1f} s into a walk from {},{:.1f},{:.1f},{}", pose.walkSeconds, plan.map,
                                pose.walkStart.x, pose.walkStart.z, pose.walkTurnsRight ? "right" : "left");
        return text + fmt::format(" shows {:.0f}%{}{}{}, from {:.1f} m", pose.sight.shown * 100,
                                  pose.sight.isHeadIn ? "" : ", no head", pose.sight.isChestIn ? "" : ", no chest",
                                  pose.sight.isInside ? ", in a wall" : "", pose.sight.cameraDistance);
    }

    static std::vector<Pose> Worst(std::vector<Pose> poses, int count) {
        std::ranges::stable_sort(poses, {}, [](const Pose& pose) { return pose.sight.Score(); });
        std::erase_if(poses, [](const Pose& pose) { return pose.sight.IsSeen() && !pose.sight.isInside; });
        poses.resize(std::min(poses.size(), size_t(std::max(count, 0))));
        return poses;
    }

    void Report(const Plan& plan, const Places& places, const std::vector<Pose>& poses, const std::vector<Pose>& hidden,
                const Walks& walks) const {
        const auto seen = std::ranges::count_if(poses, [](const Pose& pose) { return pose.sight.IsSeen(); });
        const auto hiddenSeen = std::ranges::count_if(hidden, [](const Pose& pose) { return pose.sight.IsSeen(); });
        std::string worst;
        for (const Pose& pose : Worst(poses, 3)) worst += "; " + Describe(plan, pose);
        for (const Pose& pose : Worst(hidden, 2)) worst += "; " + Describe(plan, pose);
        for (const Pose& pose : Worst(walks.unseen, 2)) worst += "; " + Describe(plan, pose);
        if (options.list) {
            for (const std::vector<Pose>* some : {&poses, &hidden, &walks.unseen}) {
                for (const Pose& pose : *some) {
                    if (!pose.sight.IsSeen() || pose.sight.isInside)
                        fmt::print("unseen {},{:.1f},{:.1f},{:.0f},{}: {}\n", plan.map, pose.place.x, pose.place.z,
                                   pose.heading, NameOf(pose.pitch), Describe(plan, pose));
                }
            }
        }
        std::string counts;
        for (size_t area = 0; area < places.nearWalls.size(); ++area)
            counts += fmt::format("{}{} {}", area ? ", " : "", places.nearWalls[area].size(), plan.areas[area].name);
        fmt::print(
            "{} ({} places near walls): {} of {} poses seen, {} of {} behind a figure, swing {:.1f}°, {} of {} "
            "moments of the walks seen{}\n",
            plan.map, counts, seen, poses.size(), hiddenSeen, hidden.size(), walks.swing,
            walks.moments - walks.unseen.size(), walks.moments, worst.empty() ? "" : "; worst" + worst.substr(1));
        std::fflush(stdout);
    }

    /// Draws the poses that were asked for, each as "map,x,z,heading,pitch", and the walks, each as "map,x,z,way",
    /// a picture every tenth of a second; and says what they show.
    void ShowPoses() {
        const std::filesystem::path folder = options.shots.empty() ? "." : options.shots;
        std::filesystem::create_directories(folder);
        for (const std::string& text : options.poses) {
            const std::vector<std::string_view> parts = Split(text, ',');
            if (parts.size() != 5) throw EngineError("\"{}\" is no map,x,z,heading,pitch", text);
            Pose pose;
            const Plan& plan = PlaceOf(parts, pose);
            pose.pitch = parts[4] == "raised" ? Pitch::Raised : parts[4] == "lowered" ? Pitch::Lowered : Pitch::Level;
            pose.heading = ParseNumbers(std::string(parts[3]), 1)[0];
            Settle(pose);
            pose.sight = Look();
            fmt::print("{}\n", Describe(plan, pose));
            const std::string name = fmt::format("{}-{:.1f}-{:.1f}-{:.0f}-{}", plan.map, pose.place.x, pose.place.z,
                                                 pose.heading, NameOf(pose.pitch));
            screen.Capture().SavePng(folder / (name + ".png"));
        }
        for (const std::string& text : options.walks) {
            const std::vector<std::string_view> parts = Split(text, ',');
            if (parts.size() != 4 || (parts[3] != "left" && parts[3] != "right"))
                throw EngineError("\"{}\" is no map,x,z,left or map,x,z,right", text);
            Pose start;
            const Plan& plan = PlaceOf(parts, start);
            Walks walks{.keepsAll = true};
            Walk(start.area, start.place, WallNear(start.place).value_or(Axis::right), parts[3] == "right" ? 1 : -1,
                 walks);
            int rank = 0;
            for (const Pose& moment : walks.unseen) {
                fmt::print("{}{}\n", Describe(plan, moment), moment.sight.IsSeen() ? "" : ": not seen");
                moment.picture->SavePng(folder / fmt::format("{}-walk-{:.1f}-{:.1f}-{}-{:02}.png", plan.map,
                                                             start.place.x, start.place.z, parts[3], ++rank));
            }
        }
    }

    /// The map and the place on it that a pose asked for names, "map,x,z,...", with the hero put on it.
    const Plan& PlaceOf(const std::vector<std::string_view>& parts, Pose& pose) {
        const auto plan = std::ranges::find(Plans(), parts[0], &Plan::map);
        if (plan == Plans().end()) throw EngineError("there is no map {} to sweep", parts[0]);
        const Vec2 spot(ParseNumbers(std::string(parts[1]), 1)[0], ParseNumbers(std::string(parts[2]), 1)[0]);
        const auto area = std::ranges::min_element(plan->areas, {}, [&](const Area& area) {
            return glm::length(glm::clamp(spot, area.min, area.max) - spot);
        });
        pose.area = int(area - plan->areas.begin());
        if (!hero || shownMap != plan->map) hero = &game.Play(plan->level);
        shownMap = plan->map;
        pose.place = Vec3(spot.x, FloorAt(spot, area->floor).value_or(area->floor), spot.y);
        return *plan;
    }

    /// Sets the worst poses up again and draws them as the player sees them.
    void TakeShots(const Plan& plan, const std::vector<Pose>& poses, const std::vector<Pose>& hidden,
                   const Walks& walks) {
        std::filesystem::create_directories(options.shots);
        int rank = 0;
        for (const Pose& pose : Worst(poses, options.worst)) {
            Settle(pose);
            const std::string name =
                fmt::format("{}-{:02}-{}-{:.1f}-{:.1f}-{:.0f}-{}", plan.map, ++rank, plan.areas[size_t(pose.area)].name,
                            pose.place.x, pose.place.z, pose.heading, NameOf(pose.pitch));
            screen.Capture().SavePng(options.shots / (name + ".png"));
        }
        rank = 0;
        for (const Pose& pose : Worst(hidden, std::min(options.worst, 4))) {
            Settle(pose);
            MCharacter& figure = Figure(pose.figure);
            const Vec3 camera = Camera::Main()->CurrentView().position;
            const Vec3 toCamera = Normalized(ProjectOnPlane(camera - pose.place, Axis::up));
            figure.Owner().SetActive(true);
            figure.ResetPositionAndRotation(pose.place + toCamera * pose.figureDistance, LookRotation(-toCamera));
            game.Run(0.3);
            const std::string name = fmt::format("{}-hidden-{:02}-{}-{:.0f}m-{:.0f}", plan.map, ++rank, pose.figure,
                                                 pose.figureDistance, pose.heading);
            screen.Capture().SavePng(options.shots / (name + ".png"));
            figure.Owner().SetActive(false);
        }
        rank = 0;
        for (const Pose& pose : Worst(walks.unseen, options.worst)) {
            if (!pose.picture) continue;
            const std::string name =
                fmt::format("{}-walk-{:02}-{}-{:.1f}-{:.1f}-{:.0f}", plan.map, ++rank,
                            plan.areas[size_t(pose.area)].name, pose.place.x, pose.place.z, pose.heading);
            pose.picture->SavePng(options.shots / (name + ".png"));
        }
    }

    const SweepOptions& options;
    Game game;
    OffScreen screen;
    MPlayerController* hero = nullptr;
    std::string shownMap;
    std::map<std::string, Ref<MCharacter>> figures;
};

}  // namespace

void Sweep(const SweepOptions& options) {
    Sweeper(options).Run();
}

}  // namespace Preview
