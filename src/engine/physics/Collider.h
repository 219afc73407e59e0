#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Convex.h"
#include "engine/scene/Component.h"

namespace Engine {

struct Body;

/// A shape in the collision world, on its object's layer. It follows the object at each physics step.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;
    static void Describe(Type<Collider>& type);

    /// A trigger stops nothing. When it meets or leaves a solid collider, the components of both objects are told.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    void OnLoaded();

    /// The box round the shape where its object is now, enabled or not.
    Bounds WorldBounds() const;
    /// Makes the collision world take up changed settings or a moved object before the next step.
    void Refresh();
    /// Appends the shape as it would be on an object with that world matrix.
    virtual void AppendShapes(const Mat4& world, std::vector<Convex>& shapes) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDrawGizmos() override;

private:
    friend class CollisionWorld;

    bool isTrigger = false;
    std::unique_ptr<Body> body;
};

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);
    void AppendShapes(const Mat4& world, std::vector<Convex>& shapes) const override;

    Vec3 center{0};
    Vec3 size{1};
};

class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);
    void AppendShapes(const Mat4& world, std::vector<Convex>& shapes) const override;

    Vec3 center{0};
    float radius = 0.5f;
};

/// Lies along its object's y axis.
class CapsuleCollider : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);
    void AppendShapes(const Mat4& world, std::vector<Convex>& shapes) const override;
    CapsuleShape ShapeAt(const Mat4& world) const;

    Vec3 center{0};
    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;
};

}  // namespace Engine
