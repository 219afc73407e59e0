/*
 * Gives named access to a private copy of the input actions, grouped into one wrapper for each
 * map. MPlayerInputControls owns the asset, and the wrappers hold plain pointers into it, so they
 * and the references they hand out are good only while it lives. A listener implements one of the
 * callback interfaces and is passed to SetCallbacks of the matching wrapper. Enable and Disable
 * work on a whole map, not on single actions.
 */
#pragma once

#include "engine/input/InputActions.h"
#include "framework/core/Prelude.h"

namespace MCharacterController {

/// A copy of the game's input actions, with a name in code for each. It is switched on and off apart from the asset
/// that the scenes share.
class MPlayerInputControls {
public:
    // The bodies are empty, so a listener overrides just the actions it needs. A handler runs for
    // the started, performed and canceled phases alike, so one press can call it more than once.
    class IPlayerActions {
    public:
        virtual ~IPlayerActions() = default;
        virtual void OnMove(const InputAction&) {}
        virtual void OnLook(const InputAction&) {}
        virtual void OnSpeedUp(const InputAction&) {}
        virtual void OnJump(const InputAction&) {}
        virtual void OnLockCursor(const InputAction&) {}
        virtual void OnSkillBasic(const InputAction&) {}
        virtual void OnSkill1(const InputAction&) {}
        virtual void OnSkill2(const InputAction&) {}
        virtual void OnSkill3(const InputAction&) {}
        virtual void OnSkill4(const InputAction&) {}
        virtual void OnMovementType(const InputAction&) {}
        virtual void OnRevive(const InputAction&) {}
    };

    // The same contract for the UI map: empty bodies, and a call for each phase.
    class IUIActions {
    public:
        virtual ~IUIActions() = default;
        virtual void OnNavigate(const InputAction&) {}
        virtual void OnSubmit(const InputAction&) {}
        virtual void OnCancel(const InputAction&) {}
        virtual void OnPoint(const InputAction&) {}
        virtual void OnClick(const InputAction&) {}
        virtual void OnScrollWheel(const InputAction&) {}
        virtual void OnMiddleClick(const InputAction&) {}
        virtual void OnRightClick(const InputAction&) {}
        virtual void OnTrackedDevicePosition(const InputAction&) {}
        virtual void OnTrackedDeviceOrientation(const InputAction&) {}
    };

    // Wraps one map that it does not own. Its address is the key under which Listen adds and
    // removes handlers, so a copy would not replace what the original bound.
    class MapActions : public Object {
    public:
        // Throws on null, which is why the methods below use the pointer untested.
        explicit MapActions(InputActionMap* map);

        InputActionMap& Get() const { return *map; }
        bool Enabled() const { return map->Enabled(); }
        void Enable() const { map->Enable(); }
        void Disable() const { map->Disable(); }

    protected:
        InputAction& Action(std::string_view name) const;
        // Its body is in the .cpp, so code elsewhere cannot instantiate it; a new SetCallbacks has
        // to be defined there too.
        template <class Callbacks>
        void Listen(InputAction& action, Ref<Callbacks> callbacks, void (Callbacks::*handler)(const InputAction&));

    private:
        InputActionMap* map;
    };

    class PlayerActions : public MapActions {
    public:
        using MapActions::MapActions;

        // These accessors search the map by name at each call and throw when the name is absent.
        // The text must match the asset, spaces included, as in "Skill Basic" and "Skill 1".
        InputAction& Move() const { return Action("Move"); }
        InputAction& Look() const { return Action("Look"); }
        InputAction& SpeedUp() const { return Action("SpeedUp"); }
        InputAction& Jump() const { return Action("Jump"); }
        InputAction& LockCursor() const { return Action("LockCursor"); }
        InputAction& SkillBasic() const { return Action("Skill Basic"); }
        InputAction& Skill1() const { return Action("Skill 1"); }
        InputAction& Skill2() const { return Action("Skill 2"); }
        InputAction& Skill3() const { return Action("Skill 3"); }
        InputAction& Skill4() const { return Action("Skill 4"); }
        InputAction& MovementType() const { return Action("MovementType"); }
        InputAction& Revive() const { return Action("Revive"); }

        /// Has each handler called when its action starts, performs and is cancelled, in place of the earlier ones.
        void SetCallbacks(Ref<IPlayerActions> callbacks);
    };

    class UIActions : public MapActions {
    public:
        using MapActions::MapActions;

        InputAction& Navigate() const { return Action("Navigate"); }
        InputAction& Submit() const { return Action("Submit"); }
        InputAction& Cancel() const { return Action("Cancel"); }
        InputAction& Point() const { return Action("Point"); }
        InputAction& Click() const { return Action("Click"); }
        InputAction& ScrollWheel() const { return Action("ScrollWheel"); }
        InputAction& MiddleClick() const { return Action("MiddleClick"); }
        InputAction& RightClick() const { return Action("RightClick"); }
        InputAction& TrackedDevicePosition() const { return Action("TrackedDevicePosition"); }
        InputAction& TrackedDeviceOrientation() const { return Action("TrackedDeviceOrientation"); }

        /// Has each handler called when its action starts, performs and is cancelled, in place of the earlier ones.
        void SetCallbacks(Ref<IUIActions> callbacks);
    };

    MPlayerInputControls();

    InputActionAsset& Asset() { return *asset; }
    PlayerActions& Player() { return player; }
    UIActions& UI() { return ui; }

private:
    // Must stay above the wrappers: members are built in the order of declaration, and both take
    // their maps from it. For the same reason it is destroyed after them.
    std::unique_ptr<InputActionAsset> asset;
    PlayerActions player;
    UIActions ui;
};

}  // namespace MCharacterController
