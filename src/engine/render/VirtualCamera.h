#pragma once

#include "engine/render/View.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Listed.h"

namespace Engine {

/// A shot that the `Camera` can take. It is on while its object is active. Without targets it shows what its own
/// object faces; with `follow` it hangs behind that object, turns with it and stays out of walls.
class VirtualCamera : public Listed<VirtualCamera> {
public:
    static void Describe(Type<VirtualCamera>& type);

    /// Of those that are on, the one with the highest priority; among equals, the last to come on.
    static Ref<VirtualCamera> Live();

    /// The next view has no lag behind the target.
    void Snap() { isSettled = false; }
    /// Moves on by one frame. Only the live camera does.
    Viewpoint Advance(float deltaTime);
    /// The point nearest to `position` that the camera can reach in a straight line from what it follows, keeping out
    /// of what it yields to as well as of walls.
    Vec3 KeepOutOfWalls(Vec3 position) const;

    int priority = 10;
    /// Degrees from the bottom of the picture to its top.
    float fieldOfView = 55;
    /// Real seconds that the view takes to come over from the camera before; 0 cuts.
    float blendSeconds = 0.6f;

    Ref<SceneObject> follow;
    /// Looking at what it follows, the camera looks parallel to that object's forward axis, past `shoulder`.
    Ref<SceneObject> lookAt;
    /// Metres from the followed object, along its axes.
    Vec3 shoulder{0};
    /// Metres behind the shoulder.
    float distance = 4.5f;
    /// Degrees by which it swings up and looks down on the followed object, beyond that object's own pitch.
    float tilt = 0;
    /// Seconds in which the lag behind the followed object shrinks to about a third.
    float damping = 0.1f;
    /// A target that moves further than this many metres in one frame was put there, and is not trailed.
    float snapDistance = 5;

    /// The ball kept clear round the camera, in metres. Below the reach of the near plane's corners, walls clip.
    float collisionRadius = 0.25f;
    /// The layers that count as walls, which the camera never enters.
    LayerMask collideWith = LayerMask().With(Layer());
    /// The layers of what it keeps out of as it does of walls, but only as long as that leaves it `nearestYield`
    /// metres from what it follows. Nearer, it goes in, and what it is in thins out in front of its subject.
    LayerMask yieldTo;
    float nearestYield = 1.2f;
    /// Like `damping`, for backing out again once a wall is passed. Moving in is immediate.
    float recovery = 0.3f;

private:
    Vec3 Trail(Quat rotation, float deltaTime);
    /// Of the way from one point to the other, 0..1.
    float FreeShare(Vec3 from, Vec3 to, LayerMask layers) const;
    LayerMask Obstacles() const { return {collideWith.bits | yieldTo.bits}; }

    bool isSettled = false;
    Vec3 pivot{0};
    Vec3 laggingPivot{0};
    /// The shares of the boom and of the shoulder that walls leave free.
    float reach = 1;
    float shoulderReach = 1;
};

}  // namespace Engine
