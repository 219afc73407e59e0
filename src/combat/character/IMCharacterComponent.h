#pragma once

namespace MCharacterController {

/// A component on a character's object that the character sets up: once, in component order, before its abilities.
class IMCharacterComponent {
public:
    virtual void Initialized() = 0;

protected:
    ~IMCharacterComponent() = default;
};

}  // namespace MCharacterController
