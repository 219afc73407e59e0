#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace Engine {

class SceneObject;

/// Questions about what is on the canvases now. Screen places are in pixels from the top left, as Input takes them.
namespace Ui {

/// The foremost active UI object of that name whose middle is on the screen and not faded out; something else may
/// still cover it. "Card 2/Open" is an "Open" anywhere under a "Card 2".
Ref<SceneObject> FindVisible(std::string_view name);
/// The controls that a press on their middle would reach and work, back to front.
std::vector<Ref<SceneObject>> ReachableControls();
/// The object that takes a press on the pixel, if any.
Ref<SceneObject> HitTest(Vec2 pixel);
/// Whether an image or a text that is not faded out lies over the pixel, whether or not it takes presses.
bool IsCovered(Vec2 pixel);
Ref<SceneObject> Selected();

/// In canvas units.
Vec2 SizeOf(SceneObject& object);
// These two throw for an object that is inactive or on no canvas.
Vec2 ScreenCenter(SceneObject& object);
/// The pixel in canvas units from the middle of the object.
Vec2 ToLocal(SceneObject& object, Vec2 pixel);

}  // namespace Ui
}  // namespace Engine
