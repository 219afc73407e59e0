#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/scene/Layer.h"

namespace Engine {

class Collider;
class Component;

enum class Inactive { Skip, Include };

/// A named place in the hierarchy, with a transform and components.
class SceneObject final : public Object {
public:
    /// A new, active and empty object in the current scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// "Level/Stage 1/Thug", for messages.
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value) { layer = value; }

    // Life

    bool IsActiveSelf() const { return isActiveSelf; }
    /// It and all its ancestors are active, and it is no template.
    bool IsActive() const { return isActive; }
    /// Runs the handlers that follow from it before it returns.
    void SetActive(bool active);
    /// Takes effect, for its descendants too, at the end of the frame.
    void Destroy();
    /// Lets the top of this object's hierarchy outlive a change of scene.
    void KeepAcrossScenes() { Root().isKept = true; }

    // Hierarchy

    SceneObject* Parent() const { return parent; }
    SceneObject& Root() { return parent ? parent->Root() : *this; }
    /// Not to be walked while children are added or moved.
    std::span<SceneObject* const> Children() const { return children; }
    /// Throws for an index outside the children.
    SceneObject& Child(int index) const;
    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);
    /// True for the ancestor itself too.
    bool IsWithin(const SceneObject& ancestor) const {
        return this == &ancestor || (parent && parent->IsWithin(ancestor));
    }
    /// The descendant at a path of child names such as "Components/Abilities", active or not.
    Ref<SceneObject> Find(std::string_view path) const;

    // Components. `T` is a class or an interface; searches of descendants include this object and go depth first.

    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    /// Its `OnCreate` and `OnEnable` have run on return, if the object is active.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// Throws an error that names this object and what it lacks.
    template <class T>
    T& Require() const {
        if (const Ref<T> component = GetComponent<T>()) return *component;
        ThrowMissing(typeid(T));
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    template <class T>
    Ref<T> GetComponentInParents() const {
        const Ref<T> own = GetComponent<T>();
        return own || !parent ? own : parent->GetComponentInParents<T>();
    }

    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found;
        Visit(inactive, [&](const SceneObject& object) {
            if (!found) found = object.GetComponent<T>();
        });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        Visit(inactive, [&](const SceneObject& object) { object.Collect(found); });
        return found;
    }

    /// Calls `visit` for this object and its descendants. `Skip` leaves out descendants that are switched off.
    template <class Visitor>
    void Visit(Inactive inactive, const Visitor& visit) const {
        visit(const_cast<SceneObject&>(*this));
        for (const SceneObject* child : children) {
            if (child->isActiveSelf || inactive == Inactive::Include) child->Visit(inactive, visit);
        }
    }

    // Transform. A value that is not finite is refused and logged.

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position) { SetLocal(position, localRotation, localScale); }
    void SetLocalRotation(Quat rotation) { SetLocal(localPosition, rotation, localScale); }
    void SetLocalScale(Vec3 scale) { SetLocal(localPosition, localRotation, scale); }
    void SetLocal(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }
    /// Exact only while no turned object lies under an unevenly scaled one.
    Vec3 WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    Vec3 Right() const { return Rotation() * Axis::right; }
    Vec3 Up() const { return Rotation() * Axis::up; }
    Vec3 Forward() const { return Rotation() * Axis::forward; }
    void SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->ToLocalPoint(position) : position); }
    void SetRotation(Quat rotation) { SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation); }
    void SetPositionAndRotation(Vec3 position, Quat rotation);

    const Mat4& WorldMatrix() const;
    Vec3 ToWorldPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    Vec3 ToLocalPoint(Vec3 world) const { return Vec3(glm::inverse(WorldMatrix()) * Vec4(world, 1)); }
    Vec3 ToLocalDirection(Vec3 world) const { return Inverse(Rotation()) * world; }
    /// Differs from an earlier reading whenever the world transform may have changed since.
    uint32_t TransformVersion() const {
        WorldMatrix();
        return transformVersion;
    }

    /// A stepped object moves in the physics steps and is drawn between its last two places. A move outside a step, or
    /// one followed by `SnapDrawing`, is shown at once.
    void SetStepped(bool stepped);
    void SnapDrawing() { movedInStep = -1; }
    /// Where the object is seen in this frame. Cameras follow this; the game's rules read `Position`.
    Mat4 DrawMatrix() const;
    Vec3 DrawPosition() const { return Vec3(DrawMatrix()[3]); }

    // For the engine's systems: each runs that handler of this object's enabled components.

    void NotifyTriggerEnter(Collider& other);
    void NotifyTriggerExit(Collider& other);
    void NotifyRootMotion();

private:
    friend class Component;
    friend class HierarchyBuilder;
    friend class World;

    explicit SceneObject(std::string name);
    /// With `Group::busy` for the top of a hierarchy, which most frames visit and its descendants mostly not.
    static SceneObject* Make(std::string name, ObjectHeap::Group group);

    Component& Attach(std::unique_ptr<Component> component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    std::vector<SceneObject*>& Siblings() const;
    void RefreshActive();
    void SpreadActive(bool active, std::vector<Component*>& affected);
    void MarkMoved();
    bool IsBlending() const;

    enum Notice : uint8_t { triggerEnter, triggerExit, rootMotion, noticeCount };
    /// The components that a notice goes to: all of them but those whose handler has turned out to be the empty one.
    struct Audience {
        ObjectHeap::Vector<Component*> members;
        bool isStale = true;
    };
    struct Audiences : InObjectHeap {
        std::array<Audience, noticeCount> each;
    };
    template <class Handler>
    void Notify(Notice notice, const Handler& handler);
    void MarkAudiencesStale();

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }

    std::string name, tag;
    Layer layer;
    SceneObject* parent = nullptr;
    /// Owned.
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    /// Made at the first notice. A character hears one every frame, and most of its components take no notice of it.
    std::unique_ptr<Audiences> audiences;
    /// Notices under way, during which an audience is not rebuilt under the walk over it.
    int notifying = 0;
    /// What it was built from, for copies.
    std::shared_ptr<const Json> source;

    Vec3 localPosition{0}, localScale{1};
    Quat localRotation = noRotation;
    mutable Mat4 worldMatrix{1};
    mutable uint32_t transformVersion = 0;
    mutable bool isMatrixStale = true;

    /// The local pose before the physics step in which it last moved, and that step's number.
    Vec3 positionBeforeStep{0};
    Quat rotationBeforeStep = noRotation;
    int64_t movedInStep = -1;
    bool isStepped = false;

    bool isActiveSelf = true, isActive = false;
    /// Set on the top of a hierarchy only. Templates, and trees that are being built, are outside the world.
    bool isInWorld = false;
    bool isKept = false, isDoomed = false, isDying = false;
};

}  // namespace Engine
