#pragma once

#include "combat/player/MPlayerController.h"
#include "support/TestApp.h"

namespace MCharacterController {

/// The arena scene with the shipped cast. The hero stands in the middle facing +z, with his controls on and Dodge, Web
/// Shot, Shock Burst and Rush on the keys 1 to 4.
class Arena : public TestApp {
public:
    explicit Arena(double fps = 60);

    /// An enemy with a mind of its own, which faces the hero.
    MCharacter& Enemy(std::string_view kind, Vec3 position);
    /// The same, but it only stands there and takes what comes.
    MCharacter& Dummy(std::string_view kind, Vec3 position);

    void Attack();
    /// Clicks three times a second until `done` holds. False when that many seconds pass first.
    [[nodiscard]] bool AttackUntil(const std::function<bool()>& done, double seconds = 10);

    MPlayerController& Hero() const { return *hero; }

private:
    Ref<MPlayerController> hero;
};

const std::string& StateOf(const MCharacter& character);
inline Vec3 PlaceOf(const MCharacter& character) {
    return character.Owner().Position();
}

}  // namespace MCharacterController
