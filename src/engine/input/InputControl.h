#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

/// One key, button, stick or axis of a device. All of them are known up front, so a mistyped path is caught at load.
struct InputControl {
    enum class Kind {
        Button,
        /// A direction of length at most 1, y up.
        Stick,
        /// A movement that adds up during a frame and is zero again in the next, y up.
        Delta,
        /// A place on the screen, in pixels from the top left.
        Position,
    };

    /// For example "<Keyboard>/w" or "<Gamepad>/leftStick".
    std::string path;
    Kind kind = Kind::Button;
    /// "Submit" or "Cancel" for the controls that a binding to that usage stands for.
    std::string_view usage = {};
    /// A key's USB code, which names its place on the keyboard whatever the layout.
    int keyCode = 0;

    static std::span<const InputControl> All();
    /// The control's index in All(). A path without a device, such as "escape", is a key.
    static std::optional<int> Find(std::string_view path);
    /// Like Find, but an unknown path throws.
    static int IndexOf(std::string_view path);
};

}  // namespace Engine
