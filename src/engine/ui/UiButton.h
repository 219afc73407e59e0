#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/UiSelectable.h"

namespace Engine {

class UiButton : public UiSelectable {
public:
    static void Describe(Type<UiButton>& type);
    /// Raised ahead of every button's own `onClick`, for what all buttons share, such as a sound.
    static Event<UiButton&>& OnAnyClick();

    /// Does nothing unless the button is active and interactable.
    void Click();
    /// Whether it was there to be seen before this frame's input.
    bool WasShownEarlier() const { return enabledFrame < Time::FrameCount(); }

    void OnPointerClick(const PointerEvent&) override { Click(); }
    void OnSubmit() override { Click(); }

    Event<> onClick;
    /// An action of the canvas, such as "UI/Cancel", that clicks the button while nothing covers it. The press that
    /// brings the button on screen does not count.
    std::string shortcut;

protected:
    void OnEnable() override { enabledFrame = Time::FrameCount(); }

private:
    int64_t enabledFrame = 0;
};

}  // namespace Engine
