/*
 * Moves the main camera to where the live virtual camera says, blending when another one takes
 * over, and supplies the view and projection to draw with. The blended view is written to the
 * camera's own object, and the next blend starts from there. The shake is kept apart and added
 * only in `CurrentView`, so it never leaks into the object or into a blend.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Phase.h"
#include "engine/core/Time.h"
#include "engine/data/Type.h"
#include "engine/math/Ease.h"
#include "engine/render/VirtualCamera.h"

namespace Engine {

// Registers one callback for all cameras, however many are enabled. `Main` is asked anew on each
// run, so a camera enabled later takes over by itself.
struct Camera::Director {
    Director() {
        OnPhase(Phase::Cameras, [] {
            if (const Ref<Camera> camera = Main()) camera->FollowLiveCamera();
        });
    }
};

void Camera::Describe(Type<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearPlane", &Camera::nearPlane)
        .Field("farPlane", &Camera::farPlane)
        .Field("hideCharactersWithin", &Camera::hideCharactersWithin)
        .Field("sightRadius", &Camera::sightRadius);
}

Ref<Camera> Camera::Main() {
    return All().empty() ? nullptr : All().back();
}

void Camera::OnEnable() {
    Listed::OnEnable();
    AppLocal<Director>();
}

void Camera::FollowLiveCamera() {
    const Ref<VirtualCamera> next = VirtualCamera::Live();
    if (next != live) {
        // A camera that is gone took its scene with it, so there is nothing to blend from.
        blend = live ? 0 : 1;
        // Taken from where the camera stands now, so that a change in the middle of a blend goes
        // on without a jump.
        blendFrom = SteadyView();
        live = next;
        if (live) live->Snap();
    }
    if (!live) return;

    Viewpoint view = live->Advance(Time::Delta());
    // Runs on unscaled time, so a blend finishes even while the game's time stands still. With
    // `blendSeconds` at 0.5, a frame of 0.1 seconds adds 0.2; at 0 the cut is immediate and
    // nothing is divided by zero.
    blend = live->blendSeconds > 0 ? std::min(blend + Time::UnscaledDelta() / live->blendSeconds, 1.0f) : 1;
    if (blend < 1) {
        const float share = Eased(Ease::InOutSine, blend);
        // The straight line between two clear views can pass through a wall, so the blended
        // position is checked again.
        view = {live->KeepOutOfWalls(Lerp(blendFrom.position, view.position, share)),
                Slerp(blendFrom.rotation, view.rotation, share), Lerp(blendFrom.fieldOfView, view.fieldOfView, share)};
    }
    Owner().SetPosition(view.position);
    Owner().SetRotation(view.rotation);
    fieldOfView = view.fieldOfView;
}

void Camera::Shake(float degrees, float seconds, float frequency) {
    // Compares with what is left of the old shake: 4 degrees over 1 second are down to 2 after
    // half a second, so a new shake of 3 replaces it and one of 1 is dropped.
    if (degrees >= ShakeNow()) shake = {degrees, seconds, frequency, Time::Unscaled()};
}

float Camera::ShakeNow() const {
    return shake.degrees * InverseLerp(shake.seconds, 0, float(Time::Unscaled() - shake.start));
}

Viewpoint Camera::SteadyView() const {
    return {Owner().Position(), Owner().Rotation(), fieldOfView};
}

Viewpoint Camera::CurrentView() const {
    Viewpoint view = SteadyView();
    // Three rates with no common beat, so that the motion does not look like a pendulum's.
    const float phase = float(Time::Unscaled() - shake.start) * shake.frequency * 2 * pi;
    const Vec3 sway(std::cos(phase), 0.7f * std::sin(phase * 1.31f), 0.5f * std::cos(phase * 0.73f));
    // Multiplied from the right, so that the sway turns about the camera's own axes and not the
    // world's.
    view.rotation *= FromEuler(sway * ShakeNow());
    return view;
}

Ref<SceneObject> Camera::Followed() const {
    return live ? live->follow : nullptr;
}

std::optional<Vec3> Camera::Subject() const {
    if (!Followed()) return std::nullopt;
    return live->follow->DrawPosition();
}

Mat4 Camera::Projection(float aspect) const {
    // Left-handed, with depth from -1 to 1 as OpenGL's clip space has it by default.
    return glm::perspectiveLH_NO(Radians(fieldOfView), aspect, nearPlane, farPlane);
}

}  // namespace Engine
