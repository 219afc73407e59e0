/*
 * Checks which listeners hear a tapped control, by letting them write a letter for every callback
 * into a string.
 */
#include <gmock/gmock.h>

#include "combat/player/MPlayerInputControls.h"
#include "support/TestInput.h"

namespace MCharacterController {
namespace {

struct Listener : Object, MPlayerInputControls::IPlayerActions, MPlayerInputControls::IUIActions {
    void OnSkillBasic(const InputAction&) override { heard += "a"; }
    void OnCancel(const InputAction&) override { heard += "c"; }

    std::string heard;
};

TEST(MPlayerInputControls, OnlyTheLatestCallbacksOfAnEnabledMapHearItsThreePhases) {
    TestApp app;
    MPlayerInputControls controls;
    Listener earlier, later;
    controls.Player().SetCallbacks(earlier);
    controls.Player().SetCallbacks(later);
    controls.UI().SetCallbacks(later);
    controls.Player().Enable();
    for (const char* control : {"<Mouse>/leftButton", "escape"}) Tap(app, control);
    EXPECT_EQ(earlier.heard, "");
    // The click arrives in three phases, hence three letters. Escape leaves no "c", because the UI
    // map has callbacks but was never enabled.
    EXPECT_EQ(later.heard, "aaa");
}

}  // namespace
}  // namespace MCharacterController
