#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Math.h"

namespace Engine {

class InputSystem;
class Json;
class Reader;

/// Names an action of an asset as "Map/Action". Empty means none.
using InputActionReference = std::string;

/// Something the player can do, whichever device it is done with.
class InputAction {
public:
    enum class Kind {
        /// Starts and performs on a press, and is cancelled on the release.
        Button,
        /// Follows its strongest binding: starts on leaving zero, performs at every report, is cancelled at zero.
        /// A held stick reports in every frame.
        Value,
        /// Performs at every report of any binding, zero included.
        PassThrough,
    };

    void ReadJson(const Json& json, Reader& reader);

    const std::string& Name() const { return name; }
    Vec2 ReadVec2() const { return value; }
    float ReadFloat() const { return value.x; }
    /// Whether the value is a movement made in this frame (a mouse, a dragged finger) rather than a rate (a stick).
    bool IsDelta() const { return isDelta; }
    bool WasPerformedThisFrame() const { return performedThisFrame; }
    /// The last value other than zero that it had in this frame, so that polling does not miss a quick tap.
    Vec2 PeakThisFrame() const { return peak; }

    Event<const InputAction&> started;
    Event<const InputAction&> performed;
    Event<const InputAction&> canceled;

private:
    friend class InputActionAsset;
    friend class InputActionMap;
    friend class InputSystem;

    /// A whole control, or only how far a stick leans towards `side`.
    struct Source {
        int control = 0;
        Vec2 side{0};
    };
    /// Sources of a composite push the value their own way; a plain binding has one source and no direction.
    struct Push {
        Source source;
        Vec2 direction{0};
    };
    struct Binding {
        std::vector<Push> pushes;
        /// A digital composite gives a direction of length 1; an analogue one keeps each axis as it is.
        bool digital = false;

        bool Uses(int control) const;
        Vec2 Read(const InputSystem& devices) const;
    };

    static std::vector<Source> FindSources(std::string_view path);
    void AddBinding(const Json& json);
    void OnControl(const InputSystem& devices, int control);
    void Refresh(const InputSystem& devices);
    void Take(const InputSystem& devices, const Binding& binding);
    void Perform();
    void Cancel();

    std::string name;
    Kind kind = Kind::Button;
    /// Whether a control that is already held counts when the map is enabled.
    bool initialCheck = false;
    std::vector<Binding> bindings;

    Vec2 value{0};
    Vec2 peak{0};
    bool isDelta = false;
    bool inProgress = false;
    bool performedThisFrame = false;
};

/// Actions that are switched on and off together. A map starts disabled.
class InputActionMap {
public:
    explicit InputActionMap(std::string name) : name(std::move(name)) {}
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& Name() const { return name; }
    bool Enabled() const { return enabled; }
    void Enable();
    /// Cancels the actions in progress.
    void Disable();
    /// Null when there is none.
    InputAction* FindAction(std::string_view actionName);

private:
    friend class InputActionAsset;
    friend class InputSystem;

    std::string name;
    std::deque<InputAction> actions;
    bool enabled = false;
    bool justEnabled = false;
};

/// A file of action maps (docs/canvas.md). Maps and actions live as long as their asset.
class InputActionAsset : public Object {
public:
    void ReadJson(const Json& json, Reader& reader);

    /// Null when there is none.
    InputActionMap* FindMap(std::string_view mapName);
    /// Takes "Map/Action". Null when there is none.
    InputAction* FindAction(std::string_view reference);
    bool AnyButtonPerformedThisFrame() const;

private:
    friend class InputSystem;

    std::deque<InputActionMap> maps;
};

}  // namespace Engine
