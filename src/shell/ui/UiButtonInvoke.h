/*
 * Forwards pointer, submit, move and selection events to a UiButton through one template, Relay.
 * Selection and deselection each pass only if their own switch is on.
 */
#pragma once

#include "engine/ui/UiButton.h"
#include "framework/core/Prelude.h"

namespace MySystem::UiSys {

/// Passes the events that its object gets on to a button elsewhere.
class UiButtonInvoke : public Component, public IPointerHandler, public ISelectHandler {
public:
    static void Describe(Type<UiButtonInvoke>& type);

    void OnPointerClick(const PointerEvent& event) override { Relay(&UiButton::OnPointerClick, event); }
    void OnPointerDown(const PointerEvent& event) override { Relay(&UiButton::OnPointerDown, event); }
    void OnPointerUp(const PointerEvent& event) override { Relay(&UiButton::OnPointerUp, event); }
    void OnPointerEnter(const PointerEvent& event) override { Relay(&UiButton::OnPointerEnter, event); }
    void OnPointerExit(const PointerEvent& event) override { Relay(&UiButton::OnPointerExit, event); }
    void OnSubmit() override { Relay(&UiButton::OnSubmit); }
    void OnMove(Vec2 direction) override { Relay(&UiButton::OnMove, direction); }
    void OnSelect() override {
        if (select) Relay(&UiButton::OnSelect);
    }
    void OnDeselect() override {
        if (deselect) Relay(&UiButton::OnDeselect);
    }

private:
    // Takes a pointer to a UiButton member function, so one body serves handlers with and without
    // arguments. The button is looked up at the first event and then kept; if none is found, the
    // event is dropped and the next one looks again.
    template <class Handler, class... Arguments>
    void Relay(Handler handler, const Arguments&... arguments) {
        if (!button) button = Owner().GetComponent<UiButton>();
        if (button) (*button.*handler)(arguments...);
    }

    /// Empty is the one on this object.
    Ref<UiButton> button;
    // Off by default, so the target button isn't told when this object becomes selected.
    bool select = false;
    bool deselect = false;
};

}  // namespace MySystem::UiSys
