#pragma once

#include <optional>

#include "engine/render/View.h"
#include "engine/scene/Listed.h"

namespace Engine {

class VirtualCamera;

/// What the picture is drawn from. While a `VirtualCamera` is live, the camera's object goes where that says.
class Camera : public Listed<Camera> {
public:
    static void Describe(Type<Camera>& type);

    /// The one enabled last. Without any, only the overlay is drawn.
    static Ref<Camera> Main();

    /// Rocks the view by up to `degrees`, dying away over real `seconds`. A weaker shake yields to a stronger one.
    void Shake(float degrees, float seconds, float frequency);

    /// With the shake, which the object's own rotation lacks.
    Viewpoint CurrentView() const;
    Mat4 Projection(float aspect) const;
    /// The object that the live virtual camera follows, and where it is.
    Ref<SceneObject> Followed() const;
    std::optional<Vec3> Subject() const;

    /// Degrees from the bottom of the picture to its top.
    float fieldOfView = 55;
    float nearPlane = 0.15f;
    float farPlane = 500;
    /// A character whose box comes nearer than this many metres is not drawn, since it would fill the picture.
    float hideCharactersWithin = 0.25f;
    /// Sheer scenery thins out within this many metres of the line of sight to the subject.
    float sightRadius = 2.4f;

protected:
    void OnEnable() override;

private:
    struct Director;

    void FollowLiveCamera();
    Viewpoint SteadyView() const;
    float ShakeNow() const;

    Ref<VirtualCamera> live;
    Viewpoint blendFrom;
    /// 0..1.
    float blend = 1;

    struct {
        float degrees = 0, seconds = 0, frequency = 0;
        double start = 0;
    } shake;
};

}  // namespace Engine
