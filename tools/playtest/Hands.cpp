/*
 * Turns the moves of a scripted player into input events, either for keys and mouse or for two
 * fingers on the screen. Move may be called each frame: both kinds remember what they hold, and a
 * zero direction lets it go, which is how the destructors clean up. Attack and Skill press and
 * release at once, so they leave nothing held.
 */
#include "Hands.h"

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

namespace Playtest {

namespace {

class KeysAndMouse final : public Hands {
public:
    ~KeysAndMouse() override { Move(Vec2(0), false); }

    void Move(Vec2 direction, bool sprint) override {
        // Of the eight ways that four keys give, the nearest.
        constexpr float sector = 0.383f;
        // The limit is about the sine of 22.5 degrees. A direction 10 degrees right of forward,
        // (0.17, 0.98), holds only "w"; at 30 degrees, (0.5, 0.87), "d" joins it.
        direction = Normalized(direction);
        Hold("w", direction.y > sector);
        Hold("s", direction.y < -sector);
        Hold("d", direction.x > sector);
        Hold("a", direction.x < -sector);
        Hold("leftShift", sprint);
    }

    void Look(float degrees) override {
        constexpr float degreesPerPixel = 0.15f;
        // Rounds to whole pixels: 2.7 degrees make 18 pixels, and less than 0.075 degrees makes
        // none.
        Input::Set("<Mouse>/delta", {std::round(degrees / degreesPerPixel), 0});
    }

    void Attack() override { Tap("<Mouse>/leftButton"); }
    void Skill(int slot) override { Tap(std::to_string(slot + 1)); }

private:
    static void Tap(std::string_view control) {
        Input::Press(control);
        Input::Release(control);
    }

    // Sends an event only on a change; a key not seen before counts as up. The map stores views,
    // so the names must outlive it, as literals do.
    void Hold(std::string_view key, bool down) {
        if (std::exchange(held[key], down) != down) down ? Input::Press(key) : Input::Release(key);
    }

    std::map<std::string_view, bool> held;
};

/// The left thumb stays on the stick, and the right one does the rest. It leaves the camera to follow by itself.
class Thumbs final : public Hands {
public:
    ~Thumbs() override { Move(Vec2(0), false); }

    void Move(Vec2 direction, bool sprint) override {
        const Ref<SceneObject> ring = Ui::FindVisible("Move/Ring");
        // A ring that has vanished is treated like a zero direction: the thumb is lifted. Emptying
        // the anchor makes sure that it is lifted only once.
        if (!ring || direction == Vec2(0)) {
            if (anchor) Input::Touch(left, Kind::Up, *std::exchange(anchor, std::nullopt));
            return;
        }
        if (!anchor) Input::Touch(left, Kind::Down, *(anchor = Ui::ScreenCenter(*ring)));
        // ToLocal turns pixels into the ring's units, so the inverse of one pixel's width is
        // pixels per unit. At 2 pixels per unit, a ring 200 units wide has a radius of 200 pixels:
        // the thumb goes 140 pixels out to walk and 240 to sprint.
        const float pixelsPerUnit = 1 / (Ui::ToLocal(*ring, {1, 0}).x - Ui::ToLocal(*ring, {0, 0}).x);
        const float reach = Ui::SizeOf(*ring).x / 2 * pixelsPerUnit * (sprint ? 1.2f : 0.7f);
        Input::Touch(left, Kind::Move, *anchor + Normalized(Vec2(direction.x, -direction.y)) * reach);
    }

    void Look(float) override {}
    void Attack() override { Tap("Touch/Attack"); }
    void Skill(int slot) override { Tap(fmt::format("Skill {}", slot + 1)); }

private:
    using Kind = PointerSample::Kind;
    static constexpr int left = 0, right = 1;

    static void Tap(std::string_view name) {
        const Ref<SceneObject> button = Ui::FindVisible(name);
        if (!button) return;
        // Uses the other finger, so the thumb on the stick stays down.
        for (const Kind kind : {Kind::Down, Kind::Up}) Input::Touch(right, kind, Ui::ScreenCenter(*button));
    }

    /// Where the left thumb came down.
    std::optional<Vec2> anchor;
};

}  // namespace

// Decided once for each object: a fight keeps the hands that it began with.
std::unique_ptr<Hands> Hands::Create() {
    if (Input::TouchSeen()) return std::make_unique<Thumbs>();
    return std::make_unique<KeysAndMouse>();
}

}  // namespace Playtest
