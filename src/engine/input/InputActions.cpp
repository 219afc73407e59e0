/*
 * Reads action maps from JSON and turns control reports into action events. Loading resolves each
 * path to control indices, so that a report only has to compare numbers. At run time the input
 * system calls `OnControl` on the actions of enabled maps; that reads the bindings, stores the
 * value and raises started, performed or canceled. Listeners run in the middle of this and may
 * disable a map, so state is written before an event is raised.
 */
#include "engine/input/InputActions.h"

#include <algorithm>
#include <utility>

#include "engine/core/AppLocal.h"
#include "engine/data/Type.h"
#include "engine/input/InputSystem.h"

namespace Engine {
namespace {

struct Side {
    std::string_view name;
    Vec2 direction;
};
constexpr Side sides[] = {{"up", {0, 1}}, {"down", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}};

/// Bindings may name these, but nothing here drives them.
constexpr std::string_view absentDevices[] = {"<AndroidJoystick>/", "<Joystick>/", "<Pen>/", "<XRController>/"};

}  // namespace

void InputAction::ReadJson(const Json& json, Reader& reader) {
    name = json.At("name").AsString();
    if (const Json* type = json.Find("type")) ReadValue(kind, *type, reader);
    if (const Json* check = json.Find("initialCheck")) initialCheck = check->AsBool();
    for (const Json& binding : json.At("bindings").AsArray()) reader.Within(name, [&] { AddBinding(binding); });
}

std::vector<InputAction::Source> InputAction::FindSources(std::string_view path) {
    if (std::ranges::any_of(absentDevices, [&](std::string_view device) { return path.starts_with(device); }))
        return {};
    for (const Side& side : sides) {
        if (path.ends_with(fmt::format("/{}", side.name))) {
            return {{InputControl::IndexOf(path.substr(0, path.rfind('/'))), side.direction}};
        }
    }
    std::vector<Source> withUsage;
    for (int control = 0; control < std::ssize(InputControl::All()); ++control) {
        if (path == fmt::format("*/{{{}}}", InputControl::All()[control].usage)) withUsage.push_back({control});
    }
    return withUsage.empty() ? std::vector<Source>{{InputControl::IndexOf(path)}} : withUsage;
}

void InputAction::AddBinding(const Json& json) {
    const Json* composite = json.Find("composite");
    if (!composite) {
        const std::string& path = (json.IsString() ? json : json.At("path")).AsString();
        // A usage becomes one binding per control, so that each competes by itself for the
        // strongest reading.
        for (const Source& source : FindSources(path)) bindings.push_back({{{source}}});
        return;
    }

    Binding binding{.digital = composite->AsString() == "2DVector"};
    if (!binding.digital && composite->AsString() != "2DVector(mode=2)") {
        throw EngineError("there is no composite \"{}\"", composite->AsString());
    }
    for (const Side& side : sides) {
        for (const Json& path : json.At(side.name).AsArray()) {
            for (const Source& source : FindSources(path.AsString()))
                binding.pushes.push_back({source, side.direction});
        }
    }
    // A composite wholly on absent devices is dropped. Every stored binding thus has at least one
    // push, which `Take` relies on when it looks at the first.
    if (!binding.pushes.empty()) bindings.push_back(std::move(binding));
}

bool InputAction::Binding::Uses(int control) const {
    return std::ranges::any_of(pushes, [control](const Push& push) { return push.source.control == control; });
}

// Right and up held together give (1, 1), which a digital composite shortens to about (0.71, 0.71)
// and an analogue one keeps.
Vec2 InputAction::Binding::Read(const InputSystem& devices) const {
    // Of two keys for the same direction the stronger counts, and opposite ones cancel out.
    Vec2 positive(0), negative(0);
    for (const auto& [source, direction] : pushes) {
        Vec2 reading = devices.Value(source.control);
        // The part of the stick's lean that points to `side`: a stick at (-0.6, 0.3) reads 0.6 for
        // left and 0 for right.
        if (source.side != Vec2(0)) reading = {std::max(0.0f, glm::dot(reading, source.side)), 0};
        // No direction marks a plain binding, whose single source passes both axes through
        // unchanged.
        if (direction == Vec2(0)) return reading;
        const float strength = digital ? static_cast<float>(reading.x >= InputSystem::pressPoint) : reading.x;
        positive = glm::max(positive, direction * strength);
        negative = glm::min(negative, direction * strength);
    }
    return digital ? Normalized(positive + negative) : positive + negative;
}

// A pass-through action takes the binding that reported, even at zero. The other kinds weigh all
// bindings again, so letting go of one key falls back to another that is still held.
void InputAction::OnControl(const InputSystem& devices, int control) {
    const auto reporting =
        std::ranges::find_if(bindings, [control](const Binding& binding) { return binding.Uses(control); });
    if (reporting == bindings.end()) return;
    if (kind != Kind::PassThrough) return Refresh(devices);
    Take(devices, *reporting);
    Perform();
}

void InputAction::Refresh(const InputSystem& devices) {
    if (bindings.empty()) return;
    // Of equally strong bindings, the first in the list wins.
    Take(devices, *std::ranges::max_element(bindings, {},
                                            [&](const Binding& binding) { return Length(binding.Read(devices)); }));
    const bool isActuated = kind == Kind::Button ? Length(value) >= InputSystem::pressPoint : value != Vec2(0);
    if (!isActuated) return Cancel();

    // The flag is set before `started` is raised, so that a listener that disables the map gets a
    // matching cancel. A button performs only on this first pass; further reports while it is held
    // raise nothing.
    const bool starts = !std::exchange(inProgress, true);
    if (starts) started.Raise(*this);
    // A listener may have disabled the map by now.
    if (inProgress && (starts || kind != Kind::Button)) Perform();
}

void InputAction::Take(const InputSystem& devices, const Binding& binding) {
    value = binding.Read(devices);
    // Zero leaves `peak` and `isDelta` as they were, so after a tap and release within one frame
    // `value` is 0 but `peak` still holds the press.
    if (value == Vec2(0)) return;
    peak = value;
    isDelta = InputControl::All()[binding.pushes.front().source.control].kind == InputControl::Kind::Delta;
}

void InputAction::Perform() {
    performedThisFrame = true;
    performed.Raise(*this);
}

// The value is zeroed even when nothing is in progress, but `canceled` is raised only to close an
// action that had started.
void InputAction::Cancel() {
    value = {0, 0};
    if (std::exchange(inProgress, false)) canceled.Raise(*this);
}

void InputActionMap::Enable() {
    // Only a real change from off to on sets the flag; enabling a map twice does not repeat the
    // initial check, which waits for the start of the next input update.
    justEnabled |= !std::exchange(enabled, true);
}

void InputActionMap::Disable() {
    // Switched off before the cancels, so their listeners already find the map disabled.
    enabled = false;
    for (InputAction& action : actions) action.Cancel();
}

InputAction* InputActionMap::FindAction(std::string_view actionName) {
    const auto found = std::ranges::find(actions, actionName, &InputAction::Name);
    return found == actions.end() ? nullptr : &*found;
}

void InputActionAsset::ReadJson(const Json& json, Reader& reader) {
    for (const auto& member : json.AsObject()) {
        // Both containers are deques, which do not move their elements as they grow; this
        // reference and the pointers from the Find methods stay valid.
        InputActionMap& map = maps.emplace_back(member.first);
        reader.Within(member.first, [&] {
            for (const Json& action : member.second.AsArray()) map.actions.emplace_back().ReadJson(action, reader);
        });
    }
    AppLocal<InputSystem>().Watch(this);
}

InputActionMap* InputActionAsset::FindMap(std::string_view mapName) {
    const auto found = std::ranges::find(maps, mapName, &InputActionMap::Name);
    return found == maps.end() ? nullptr : &*found;
}

InputAction* InputActionAsset::FindAction(std::string_view reference) {
    // Splits at the first slash. A reference without one, the empty one included, finds nothing.
    const size_t slash = reference.find('/');
    InputActionMap* map = slash == std::string_view::npos ? nullptr : FindMap(reference.substr(0, slash));
    return map ? map->FindAction(reference.substr(slash + 1)) : nullptr;
}

bool InputActionAsset::AnyButtonPerformedThisFrame() const {
    return std::ranges::any_of(maps, [](const InputActionMap& map) {
        return std::ranges::any_of(map.actions, [](const InputAction& action) {
            return action.kind == InputAction::Kind::Button && action.performedThisFrame;
        });
    });
}

}  // namespace Engine
