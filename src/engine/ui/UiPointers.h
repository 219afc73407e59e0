#pragma once

#include <map>

#include "engine/core/Ref.h"
#include "engine/input/Input.h"

namespace Engine {

class SceneObject;

/// Turns what the mouse and each finger do into hover, press, click, drag and scroll events.
class UiPointers {
public:
    void Update();

private:
    struct Pointer {
        Vec2 position{0};
        Vec2 pressPosition{0};
        Ref<SceneObject> hovered;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool isDragging = false;
    };

    void Handle(const PointerSample& sample);
    void Hover(int id, Ref<SceneObject> hit);
    void Drag(int id, Vec2 delta);
    void Lift(int id, bool mayClick);
    void Forget(int id);

    std::map<int, Pointer> pointers;
};

}  // namespace Engine
