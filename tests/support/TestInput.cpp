/*
 * Turns gestures into calls on Input, followed by frames in which the application can respond to
 * them.
 */
#include "support/TestInput.h"

#include "engine/core/EngineError.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Ui.h"

namespace Engine {

Vec2 MiddleOf(std::string_view name) {
    if (const auto object = Ui::FindVisible(name)) return Ui::ScreenCenter(*object);
    throw EngineError("\"{}\" is not visible", name);
}

void Click(TestApp& app, Vec2 pixel) {
    Input::MoveMouse(pixel);
    Tap(app, "<Mouse>/leftButton");
}

void Drag(TestApp& app, Vec2 from, Vec2 to) {
    Input::MoveMouse(from);
    Input::Press("<Mouse>/leftButton");
    // A frame runs before each move, so the press is seen at the starting point. From x 0 to 100
    // the mouse stops at 25, 50 and 100, and the last move shares its frame with the release.
    for (const float share : {0.25f, 0.5f, 1.0f}) {
        app.Frames();
        Input::MoveMouse(Lerp(from, to, share));
    }
    Input::Release("<Mouse>/leftButton");
    app.Frames();
}

void Tap(TestApp& app, std::string_view control) {
    Input::Press(control);
    Input::Release(control);
    app.Frames();
}

}  // namespace Engine
