#pragma once

#include "combat/abilities/AMCharacterAbility.h"

namespace MCharacterController {

/// An ability that starts on request. Input or AI sets its latch, and the scheduler's next check consumes it, whether
/// or not the ability then starts.
class AMCharacterCustomConditionalAbility : public AMCharacterAbility {
public:
    static void Describe(Type<AMCharacterCustomConditionalAbility>& type);

    bool CanActive() override;
    void Active(int slot) override;
    bool CanDeactive() override;
    void Deactive(bool forceStop) override;

    /// The ability's own conditions, beside the latches.
    virtual bool CanActiveInternal() const { return false; }
    virtual bool CanDeactiveInternal() const { return false; }

    virtual bool CustomActive() const { return customActive; }
    virtual void SetCustomActive(bool value) { customActive = value; }
    virtual bool CustomDeactive() const { return customDeactive; }
    virtual void SetCustomDeactive(bool value) { customDeactive = value; }
    /// Resets both latches.
    virtual void ResetCustomActive();

private:
    bool resetWhenCheckActive = true, resetWhenCheckDeactive = true, resetWhenActive = true, resetWhenDeactive = true;
    bool defCustomActive = false, defCustomDeactive = true;
    bool customActive = false, customDeactive = true;
};

}  // namespace MCharacterController
