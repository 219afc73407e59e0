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
    /// Metres from the followed object, along its axes, to the point where the line that the camera pulls in along
    /// ends. Above and behind a figure's head, the camera pulled right in looks over the figure instead of out of it.
    /// Its height, side and depth are measured level, and walls move it in too: first up, then aside, then back.
    Vec3 innermost{0};
    /// Degrees by which it swings up and looks down on the followed object, beyond that object's own pitch.
    float tilt = 0;
    /// As the camera comes within `closeDistance` metres of the line's inner end, the view alone tips down by up to
    /// `closeTilt` degrees more and the picture widens by up to `closeWiden` degrees, all of both right at that end.
    /// With a figure's back to a wall the camera can only stand over his head, and so he comes into the lower part
    /// of the picture while what he faces stays in it. The tip adds to the followed object's pitch, so turning that
    /// turns the view as much as ever.
    float closeTilt = 0;
    float closeWiden = 0;
    float closeDistance = 1.5f;
    /// Degrees inside the bottom edge of the picture at which the followed object is held at least: where the camera
    /// stands over it, the view tips down as far as that needs, short of straight down, so that looking up never
    /// drops it out of the picture. 0 lets it go; beyond half the field of view it holds it above the middle.
    float keepInView = 0;
    /// With a wall right behind it, the line's inner end slides on along the wall's face, to the side it is on, by up
    /// to `slide` metres, keeping out of whatever the camera keeps out of; and the view turns sideways towards the
    /// followed object, on top of the turn that it follows, by as much as holds that object `holdAside` degrees from
    /// the middle of the picture were it facing straight out from the wall. So a figure with his back to a wall is
    /// seen from beside and behind, with what he faces beyond. Turning him turns the view as far; turned away from
    /// that side, he goes further aside, and the end slides back towards him, turning the view less. Both ease in and
    /// out as the room behind the line's end shrinks within `closeDistance` and grows. 0 leaves the end where it is;
    /// a `holdAside` beyond half the picture's width lets him out of its side.
    float slide = 0;
    float holdAside = 35;
    /// Seconds in which the camera goes over to the other shoulder once the side of `shoulder` has less room than the
    /// other by the ball's width, as in a corner, and back once it has within the ball's radius of as much. 0 keeps it
    /// on its own side; a very short time swings the view across at once.
    float switchSeconds = 0;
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
    /// Where the camera goes; it also updates `closeness`.
    Vec3 Trail(Quat rotation, float deltaTime);
    /// `inner`, slid along a wall between it and `wanted`; it also updates `turn`. `ease` is the share of the way to
    /// the new slide and turn that is gone in this frame.
    Vec3 Slide(Quat rotation, Vec3 inner, Vec3 wanted, float ease);
    /// Turned as `rotation` is and tipped down as far as the camera tips it.
    Quat Tipped(Quat rotation) const;
    /// Degrees from the middle of the view, sideways, at which the followed object is seen from `position`.
    float Aside(Quat view, Vec3 position) const;
    /// The end of the line that the camera pulls in along, kept out of what it keeps out of; `side` is 1 on the
    /// shoulder's side and -1 on the other.
    Vec3 InnerEnd(Quat rotation, float side) const;
    /// Turns `side` towards the shoulder that has more room, over the followed object's head.
    void ChooseSide(Quat rotation, float deltaTime);
    /// Degrees by which the view from `position` must tip down to hold the followed object `keepInView` inside.
    float TipToKeepInView(Quat rotation, Vec3 position, float fieldOfView) const;
    Vec3 KeepOut(Vec3 from, Vec3 to) const { return Lerp(from, to, FreeShare(from, to, Obstacles())); }
    /// Of the way from one point to the other, 0..1.
    float FreeShare(Vec3 from, Vec3 to, LayerMask layers) const;
    LayerMask Obstacles() const { return {collideWith.bits | yieldTo.bits}; }

    bool isSettled = false;
    Vec3 pivot{0};
    Vec3 laggingPivot{0};
    /// The shares of the boom and of the shoulder that walls leave free.
    float reach = 1;
    float shoulderReach = 1;
    /// 0..1: how near the camera is to the line's inner end, eased in as well as out.
    float closeness = 0;
    /// Degrees that the view tips down beyond its own pitch, eased in as well as out.
    float tip = 0;
    /// 0..1: how little room there is behind the line's inner end, eased in as well as out.
    float slideShare = 0;
    /// Metres by which the inner end has slid along the wall, and the wall's level outward direction.
    float slid = 0;
    Vec3 wallNormal{0};
    /// Degrees that the view turns right beyond its own yaw, eased in as well as out.
    float turn = 0;
    /// 1 on the shoulder's side, -1 on the other, and between while it goes over.
    float side = 1;
    bool isOtherSide = false;
};

}  // namespace Engine
