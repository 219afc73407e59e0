/*
 * Builds the fixed table of controls and looks paths up in it. A control's place in the table is
 * its identity elsewhere: bindings, reports and the input system's state all use the index. The
 * table is built on the first call and not changed afterwards, so indices and spans hold.
 */
#include "engine/input/InputControl.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "engine/core/EngineError.h"

namespace Engine {
namespace {

using enum InputControl::Kind;

// Letters and function keys follow in unbroken runs of codes: "c" is 4 + 2 = 6 and "f12" is 58 +
// 11 = 69.
void AddKeys(std::vector<InputControl>& controls) {
    const auto add = [&](std::string_view name, int keyCode, std::string_view usage = {}) {
        controls.push_back({fmt::format("<Keyboard>/{}", name), Button, usage, keyCode});
    };
    // Numbers the names upwards from `firstCode`, so their order matters: in the run from 30, "1"
    // gets 30 and "0", the last, gets 39.
    const auto addRun = [&](int firstCode, std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) add(name, firstCode++);
    };
    for (int i = 0; i < 26; ++i) add(std::string(1, static_cast<char>('a' + i)), 4 + i);
    for (int i = 0; i < 12; ++i) add(fmt::format("f{}", i + 1), 58 + i);
    addRun(30, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"});
    addRun(42, {"backspace", "tab", "space"});
    addRun(79, {"rightArrow", "leftArrow", "downArrow", "upArrow"});
    addRun(224, {"leftCtrl", "leftShift", "leftAlt", "leftMeta", "rightCtrl", "rightShift", "rightAlt"});
    add("enter", 40, "Submit");
    add("numpadEnter", 88, "Submit");
    add("escape", 41, "Cancel");
    add("back", 270, "Cancel");
}

// Entries that give no kind are buttons, by the struct's default. The triggers are among them, so
// they count as pressed from the press point on.
std::vector<InputControl> ListControls() {
    std::vector<InputControl> controls = {
        {"<Mouse>/position", Position},
        {"<Mouse>/delta", Delta},
        {"<Mouse>/scroll", Delta},
        {"<Mouse>/leftButton"},
        {"<Mouse>/middleButton"},
        {"<Mouse>/rightButton"},
        {"<Touchscreen>/touch*/position", Position},
        {"<Touchscreen>/touch*/press"},
        {"<Gamepad>/leftStick", Stick},
        {"<Gamepad>/rightStick", Stick},
        {"<Gamepad>/dpad", Stick},
        {"<Gamepad>/buttonSouth", Button, "Submit"},
        {"<Gamepad>/buttonEast", Button, "Cancel"},
        {"<Gamepad>/buttonWest"},
        {"<Gamepad>/buttonNorth"},
        {"<Gamepad>/leftShoulder"},
        {"<Gamepad>/rightShoulder"},
        {"<Gamepad>/leftTrigger"},
        {"<Gamepad>/rightTrigger"},
        {"<Gamepad>/start"},
    };
    AddKeys(controls);
    return controls;
}

}  // namespace

std::span<const InputControl> InputControl::All() {
    static const std::vector<InputControl> controls = ListControls();
    return controls;
}

// "escape" is looked up as "<Keyboard>/escape". The match is exact, case included, and the search
// runs through the table, so callers that ask often do better to keep the index.
std::optional<int> InputControl::Find(std::string_view path) {
    const std::string fullPath = path.starts_with('<') ? std::string(path) : fmt::format("<Keyboard>/{}", path);
    const auto controls = All();
    const auto found = std::ranges::find(controls, fullPath, &InputControl::path);
    if (found == controls.end()) return std::nullopt;
    return static_cast<int>(found - controls.begin());
}

int InputControl::IndexOf(std::string_view path) {
    if (const auto index = Find(path)) return *index;
    throw EngineError("there is no input control \"{}\"", path);
}

}  // namespace Engine
