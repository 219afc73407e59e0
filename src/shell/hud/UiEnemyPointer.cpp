/*
 * Turns a dial towards the nearest living enemy and fades it in or out after each frame. Bearing
 * gives either an angle or nothing, and OnAfterFrame counts how long there has been an angle
 * without a break.
 */
#include "shell/hud/UiEnemyPointer.h"

#include "combat/character/MCharacterTarget.h"
#include "combat/player/MPlayerController.h"
#include "engine/render/Camera.h"
#include "shell/hud/CurrentHero.h"

namespace GameFlows::MainFlow::Ui::GamePlays {

void UiEnemyPointer::Describe(Type<UiEnemyPointer>& type) {
    type.Field("dial", &UiEnemyPointer::dial)
        .Field("nearDistance", &UiEnemyPointer::nearDistance)
        .Field("viewAngle", &UiEnemyPointer::viewAngle)
        .Field("delay", &UiEnemyPointer::delay)
        .Field("fadeSeconds", &UiEnemyPointer::fadeSeconds);
}

void UiEnemyPointer::OnEnable() {
    neededSeconds = dial->pose.alpha = 0;
}

void UiEnemyPointer::OnAfterFrame() {
    const std::optional<float> bearing = Bearing();
    // One frame without a bearing starts the delay again.
    neededSeconds = bearing ? neededSeconds + Time::Delta() : 0;
    // Without a bearing the dial keeps its last angle while it fades out.
    if (bearing) dial->pose.angle = *bearing;
    // With a `fadeSeconds` of 0.2, a frame of 0.02 s moves the alpha by 0.1.
    dial->pose.alpha = Clamp01(dial->pose.alpha + (neededSeconds > delay ? 1 : -1) * Time::Delta() / fadeSeconds);
}

std::optional<float> UiEnemyPointer::Bearing() const {
    const auto hero = CurrentHero();
    if (!hero || !hero->CharacterTarget() || !Camera::Main()) return std::nullopt;
    const SceneObject& eye = Camera::Main()->Owner();
    // Flattened, like the directions below, so that height plays no part in angles or distances.
    const Vec3 ahead = ProjectOnPlane(eye.Forward(), Axis::up);

    std::optional<Vec3> nearest;
    for (const auto& enemy : hero->CharacterTarget()->targetables) {
        if (!enemy || enemy->CurrentHp() <= 0) continue;
        const Vec3 place = enemy->Owner().Position();
        const Vec3 way = ProjectOnPlane(place - hero->Owner().Position(), Axis::up);
        const bool isInView = Angle(ahead, ProjectOnPlane(place - eye.Position(), Axis::up)) < viewAngle;
        // One such enemy is enough to hide the pointer, even if another is closer but out of view.
        if (isInView && Length(way) < nearDistance) return std::nullopt;
        if (!nearest || Length(way) < Length(*nearest)) nearest = way;
    }
    return nearest ? std::optional(SignedAngle(ahead, *nearest, Axis::up)) : std::nullopt;
}

}  // namespace GameFlows::MainFlow::Ui::GamePlays
