#pragma once

#include <memory>

#include "framework/core/Prelude.h"

namespace Playtest {

using namespace MySystem;

/// The controls of a level, worked as a player works them. Whatever is held is let go on destruction.
class Hands {
public:
    /// Thumbs once the game has seen a touch, and otherwise keys and mouse.
    static std::unique_ptr<Hands> Create();
    virtual ~Hands() = default;

    /// Right and forward of the camera, held until the next call; zero stands still.
    virtual void Move(Vec2 direction, bool sprint) = 0;
    /// Turns the camera about that many degrees to the right.
    virtual void Look(float degrees) = 0;
    virtual void Attack() = 0;
    virtual void Skill(int slot) = 0;
};

}  // namespace Playtest
