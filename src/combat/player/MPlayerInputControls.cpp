/*
 * Loads a private set of input actions from a JSON document and wires its maps to callback
 * interfaces. The constructor finds both maps at once and fails if one is absent, while single
 * actions are looked up by name when asked for. SetCallbacks ties each action of a map to one
 * virtual handler through Listen, which swaps out what the same wrapper had bound before.
 */
#include "combat/player/MPlayerInputControls.h"

namespace MCharacterController {
namespace {

std::unique_ptr<InputActionAsset> ReadOwnAsset() {
    const std::string key = "input/MPlayerInput Controls.json";
    auto asset = std::make_unique<InputActionAsset>();
    FromJson(*asset, *Assets::Document(key), key, Reader::Rules::Content);
    return asset;
}

}  // namespace

MPlayerInputControls::MPlayerInputControls()
    : asset(ReadOwnAsset()), player(asset->FindMap("Player")), ui(asset->FindMap("UI")) {}

MPlayerInputControls::MapActions::MapActions(InputActionMap* map) : map(map) {
    if (!map) throw EngineError("MPlayerInput Controls lacks one of its maps");
}

// The reference points into the asset, so it must not outlive the MPlayerInputControls that owns
// it. An unknown name throws, so callers need no null check.
InputAction& MPlayerInputControls::MapActions::Action(std::string_view name) const {
    if (InputAction* action = map->FindAction(name)) return *action;
    throw EngineError("MPlayerInput Controls lacks the action {}/{}", map->Name(), name);
}

template <class Callbacks>
void MPlayerInputControls::MapActions::Listen(InputAction& action, Ref<Callbacks> callbacks,
                                              void (Callbacks::*handler)(const InputAction&)) {
    // The latest callbacks replace the earlier ones.
    for (auto* phase : {&action.started, &action.performed, &action.canceled}) {
        // Handlers are keyed by this wrapper. A second Listen on the same action would drop the
        // first, so an action can have one handler per wrapper.
        phase->Remove(this);
        phase->Add(this, [callbacks, handler](const InputAction& source) {
            // Tested at each call, so an empty reference passed to SetCallbacks silences the map's
            // handlers. The pointer names a virtual method, so the listener's override runs.
            if (callbacks) (*callbacks.*handler)(source);
        });
    }
}

void MPlayerInputControls::PlayerActions::SetCallbacks(Ref<IPlayerActions> callbacks) {
    Listen(Move(), callbacks, &IPlayerActions::OnMove);
    Listen(Look(), callbacks, &IPlayerActions::OnLook);
    Listen(SpeedUp(), callbacks, &IPlayerActions::OnSpeedUp);
    Listen(Jump(), callbacks, &IPlayerActions::OnJump);
    Listen(LockCursor(), callbacks, &IPlayerActions::OnLockCursor);
    Listen(SkillBasic(), callbacks, &IPlayerActions::OnSkillBasic);
    Listen(Skill1(), callbacks, &IPlayerActions::OnSkill1);
    Listen(Skill2(), callbacks, &IPlayerActions::OnSkill2);
    Listen(Skill3(), callbacks, &IPlayerActions::OnSkill3);
    Listen(Skill4(), callbacks, &IPlayerActions::OnSkill4);
    Listen(MovementType(), callbacks, &IPlayerActions::OnMovementType);
    Listen(Revive(), callbacks, &IPlayerActions::OnRevive);
}

void MPlayerInputControls::UIActions::SetCallbacks(Ref<IUIActions> callbacks) {
    Listen(Navigate(), callbacks, &IUIActions::OnNavigate);
    Listen(Submit(), callbacks, &IUIActions::OnSubmit);
    Listen(Cancel(), callbacks, &IUIActions::OnCancel);
    Listen(Point(), callbacks, &IUIActions::OnPoint);
    Listen(Click(), callbacks, &IUIActions::OnClick);
    Listen(ScrollWheel(), callbacks, &IUIActions::OnScrollWheel);
    Listen(MiddleClick(), callbacks, &IUIActions::OnMiddleClick);
    Listen(RightClick(), callbacks, &IUIActions::OnRightClick);
    Listen(TrackedDevicePosition(), callbacks, &IUIActions::OnTrackedDevicePosition);
    Listen(TrackedDeviceOrientation(), callbacks, &IUIActions::OnTrackedDeviceOrientation);
}

}  // namespace MCharacterController
