#pragma once

#include "engine/render/View.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Listed.h"

namespace Engine {

/// A shot that the `Camera` can take. It is on while its object is active. Without targets it shows what its own
/// object faces; with `follow` it hangs behind that object, turns with it and stays out of walls, swinging round it
/// where they leave no room behind.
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
    /// of walls.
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
    /// Where walls leave the boom shorter than this many metres, the camera swings round what it follows, aside, up
    /// or down, to the nearest line that has room: up to `widestSwing` degrees aside and `steepestSwing` up or down.
    /// So with a figure's back to a wall it looks from along the wall, and under a roof from lower down. Where no such
    /// line has room, as in a cramped corner, it looks down from higher, up to straight over the followed object. It
    /// swings by the way round that passes no line with less room than the one it is on, and at 180 degrees aside it
    /// may go on round past the front: so while the followed object turns in a corner, it can stay where it has room.
    /// Where it swings to stays put while the followed object turns, and it reckons the way there in time, which is
    /// short towards the turn, long against it and longer through lines that walls leave short. Straight back, it looks
    /// a moment ahead along the turn, and stays put rather than swing round with the followed object into the edge of
    /// something, such as a post.
    float shortestBoom = 0;
    float widestSwing = 120;
    float steepestSwing = 45;
    /// Degrees a second at most by which the view turns beyond the followed object's own turn, swinging or holding.
    /// A little more than the followed object turns lets the camera stand still while it does.
    float swingSpeed = 80;
    /// Degrees from the middle of the picture within which the view holds what it follows, turning towards it no
    /// more than that needs: to either side, above and below. Far enough inside the edges, it keeps a figure's head
    /// and chest clear of the panels in the corners. 0 lets it go.
    float holdAside = 0;
    float holdAbove = 0;
    float holdBelow = 0;
    /// Metres above and below what it follows that the hold keeps within it as well, as a figure's head and chest,
    /// which a near camera would otherwise leave out.
    float holdReach = 0;
    /// Seconds in which the lag behind the followed object shrinks to about a third.
    float damping = 0.1f;
    /// A target that moves further than this many metres in one frame was put there, and is not trailed.
    float snapDistance = 5;

    /// The ball kept clear round the camera, in metres. Below the reach of the near plane's corners, walls clip.
    float collisionRadius = 0.25f;
    /// The layers that count as walls, which the camera never enters.
    LayerMask collideWith = LayerMask().With(Layer());
    /// Like `damping`, for backing out again once a wall is passed. Moving in is immediate.
    float recovery = 0.3f;

private:
    /// Degrees aside and up of a swing round what it follows.
    using Swing = Vec2;

    /// From the shoulder, which walls may keep nearer, back along the boom.
    struct Line {
        Vec3 aside, back;
        float shoulderFree = 1, free = 1;
    };

    /// The boom swung by `swing` from `rotation`, from `from`, with what walls leave free of it.
    Line Boom(Quat rotation, Swing swing, Vec3 from) const;
    /// From `from`, where the camera goes on `line` when walls leave it `share` of the boom and `shoulderShare` of the
    /// shoulder.
    Vec3 Along(const Line& line, Vec3 from, float shoulderShare, float share) const;
    /// Metres from what it follows to where the camera can go on that swing.
    float Room(Quat rotation, Swing swing) const;
    /// Where the swing is going, and the line that it heads for first on the way.
    struct Course {
        Swing goal{0}, toward{0};
    };
    /// The swing nearest to none that leaves the boom `shortestBoom` long, or the longest one, by the way round that
    /// keeps out of walls.
    Course ChooseSwing(Quat rotation, bool isCut) const;
    Course BestSwing(Quat rotation, float enough, bool isCut) const;
    /// Whether it may swing right round, so that a swing aside of 180 degrees either way is one line.
    bool IsRound() const { return widestSwing >= 180 - 1e-3f; }
    /// From one swing to another, the short way round when it swings right round.
    Swing Between(Swing from, Swing to) const;
    /// `view` turned as little as holds the followed object within the hold from `position`.
    Quat Hold(Quat view, Vec3 position) const;
    Vec3 KeepOut(Vec3 from, Vec3 to) const { return Lerp(from, to, FreeShare(from, to)); }
    /// Of the way from one point to the other, 0..1.
    float FreeShare(Vec3 from, Vec3 to) const;

    bool isSettled = false;
    Vec3 pivot{0};
    Vec3 laggingPivot{0};
    /// The shares of the boom and of the shoulder that walls leave free, eased out.
    float reach = 1;
    float shoulderReach = 1;
    /// Where the swing is going, and how far it has gone.
    Swing wantedSwing{0};
    Swing swing{0};
    /// Degrees by the compass that the followed object last faced, and by which it turns in a second.
    float lastYaw = 0;
    float turnSpeed = 0;
    /// The view's turn beyond the followed object's, as last shown.
    Quat beyond = noRotation;
};

}  // namespace Engine
