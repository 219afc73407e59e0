/*
 * Adds two latches to an ability, one that asks it to start and one that allows it to end. A check
 * passes when both the class's own condition and the latch agree, and by default it then puts the
 * latches back to their default values. Starting and ending reset them too, each under its own
 * flag.
 */
#include "combat/abilities/AMCharacterCustomConditionalAbility.h"

namespace MCharacterController {

void AMCharacterCustomConditionalAbility::Describe(Type<AMCharacterCustomConditionalAbility>& type) {
    type.Base<AMCharacterAbility>()
        .Field("resetWhenCheckActive", &AMCharacterCustomConditionalAbility::resetWhenCheckActive)
        .Field("resetWhenCheckDeactive", &AMCharacterCustomConditionalAbility::resetWhenCheckDeactive)
        .Field("resetWhenActive", &AMCharacterCustomConditionalAbility::resetWhenActive)
        .Field("resetWhenDeactive", &AMCharacterCustomConditionalAbility::resetWhenDeactive)
        .Field("defCustomActive", &AMCharacterCustomConditionalAbility::defCustomActive)
        .Field("defCustomDeactive", &AMCharacterCustomConditionalAbility::defCustomDeactive)
        .Field("customActive", &AMCharacterCustomConditionalAbility::customActive)
        .Field("customDeactive", &AMCharacterCustomConditionalAbility::customDeactive);
}

bool AMCharacterCustomConditionalAbility::CanActive() {
    // The result is taken before the reset below, which would otherwise wipe the request being
    // checked. With the default settings a request makes one check see true; the latch then falls
    // back to false, and the next check fails unless there is a new request.
    const bool canActive = CanActiveInternal() && CustomActive();
    if (resetWhenCheckActive) ResetCustomActive();
    return canActive;
}

void AMCharacterCustomConditionalAbility::Active(int slot) {
    AMCharacterAbility::Active(slot);
    if (resetWhenActive) ResetCustomActive();
}

bool AMCharacterCustomConditionalAbility::CanDeactive() {
    const bool canDeactive = CanDeactiveInternal() && CustomDeactive();
    // Both latches reset together, so a check for ending also drops a request to start that came
    // in meanwhile. Clear resetWhenCheckDeactive where such a request has to survive.
    if (resetWhenCheckDeactive) ResetCustomActive();
    return canDeactive;
}

void AMCharacterCustomConditionalAbility::Deactive(bool forceStop) {
    AMCharacterAbility::Deactive(forceStop);
    if (resetWhenDeactive) ResetCustomActive();
}

void AMCharacterCustomConditionalAbility::ResetCustomActive() {
    // Uses the virtual setters and not the fields, so that a class which keeps its latches
    // elsewhere is reset as well.
    SetCustomActive(defCustomActive);
    SetCustomDeactive(defCustomDeactive);
}

}  // namespace MCharacterController
