/*
 * Keeps the tree of scene objects, their active state and their components, and passes notices to
 * those components. Activity flows downward: an object is active when it is switched on, not
 * dying, and its parent is active, or for a top, when it is in the world. A change first marks the
 * whole branch, then runs handlers from a list shared through World. Destroy only queues the
 * object there. Templates lie outside the world, so they stay inactive and have no siblings.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace Engine {

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject* SceneObject::Make(std::string name, ObjectHeap::Group group) {
    void* memory = ObjectHeap::Allocate(sizeof(SceneObject), group);
    try {
        return ::new (memory) SceneObject(std::move(name));
    } catch (...) {
        // Placement new does not release the memory when the constructor throws, so it is given
        // back here.
        ObjectHeap::Free(memory, sizeof(SceneObject));
        throw;
    }
}

SceneObject::~SceneObject() {
    // Children are held as plain pointers but owned, so deleting the top deletes the whole tree.
    for (const SceneObject* child : children) delete child;
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    const auto group = parent ? ObjectHeap::Group::common : ObjectHeap::Group::busy;
    return AppLocal<World>().Admit(std::unique_ptr<SceneObject>(Make(std::move(name), group)), parent);
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool active) {
    isActiveSelf = active;
    RefreshActive();
}

void SceneObject::Destroy() {
    if (!Root().isInWorld) throw EngineError("{} is a template and cannot be destroyed", Path());
    // The flag makes a second call harmless: the object is queued once.
    if (!std::exchange(isDoomed, true)) AppLocal<World>().doomedObjects.emplace_back(this);
}

void SceneObject::RefreshActive() {
    const bool active = isActiveSelf && !isDying && (parent ? parent->isActive : isInWorld);
    if (active == isActive) return;

    // Handlers may switch other objects, which then use the same list beyond our stretch of it.
    std::vector<Component*>& affected = AppLocal<World>().affected;
    // Indices are used because a nested change may grow the list and move its storage. If ours
    // fills 0 to 2, a nested one starts at 3 and cuts the list back to 3 when done.
    const size_t first = affected.size();
    SpreadActive(active, affected);
    const size_t end = affected.size();
    // Two passes, so that every affected component has been created before the first is switched
    // on and may look for the others.
    for (size_t i = first; i < end; ++i) affected[i]->CreateOnce();
    for (size_t i = first; i < end; ++i) affected[i]->RefreshRunning();
    affected.resize(first);
}

void SceneObject::SpreadActive(bool active, std::vector<Component*>& affected) {
    isActive = active;
    for (const auto& component : components) affected.push_back(component.get());
    for (SceneObject* child : children) {
        // A child that is switched off or dying is inactive already and keeps its whole branch out
        // of the change.
        if (child->isActiveSelf && !child->isDying) child->SpreadActive(active, affected);
    }
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= std::ssize(children)) throw EngineError("{} has no child {}", Path(), index);
    return *children[index];
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    if (!parent && !isInWorld) throw EngineError("{} is a template and has no siblings", name);
    return parent ? parent->children : AppLocal<World>().roots;
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts among the remaining siblings, as this one is already taken out: moving A to
    // 1 in A, B, C gives B, A, C. A negative index puts it first.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const auto child = std::ranges::find(children, path.substr(0, slash), &SceneObject::name);
    if (child == children.end()) return nullptr;
    // Only the first child of a name is followed, even if a later one of the same name has the
    // rest of the path.
    return slash == std::string_view::npos ? Ref<SceneObject>(*child) : (*child)->Find(path.substr(slash + 1));
}

Component& SceneObject::Attach(std::unique_ptr<Component> added) {
    Component& component = *components.emplace_back(std::move(added));
    component.owner = this;
    // The component is in the list and has its owner before its handlers run, and a notice sent
    // from them sees a fresh audience.
    MarkAudiencesStale();
    component.CreateOnce();
    component.RefreshRunning();
    return component;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw EngineError("{} has no {}", Path(), TypeName(type));
}

template <class Handler>
void SceneObject::Notify(Notice notice, const Handler& handler) {
    if (!audiences) audiences = std::make_unique<Audiences>();
    Audience& audience = audiences->each[notice];
    // A handler may set off the same notice again. Rebuilding then would clear the list under the
    // outer walk, so a stale audience is used as it is until no notice is under way.
    if (audience.isStale && notifying == 0) {
        audience.members.clear();
        for (const auto& component : components) {
            if (!component->HasDeclined(notice)) audience.members.push_back(component.get());
        }
        audience.isStale = false;
    }
    // One that comes during the notice does not hear it.
    ++notifying;
    for (size_t i = 0, count = audience.members.size(); i < count; ++i) {
        Component& component = *audience.members[i];
        // Checked at each call, because an earlier handler may have switched this component off.
        if (component.isRunning) Guarded([&] { handler(component); });
    }
    --notifying;
}

void SceneObject::MarkAudiencesStale() {
    if (!audiences) return;
    for (Audience& audience : audiences->each) audience.isStale = true;
}

void SceneObject::NotifyTriggerEnter(Collider& other) {
    Notify(triggerEnter, [&](Component& component) { component.OnTriggerEnter(other); });
}

void SceneObject::NotifyTriggerExit(Collider& other) {
    Notify(triggerExit, [&](Component& component) { component.OnTriggerExit(other); });
}

void SceneObject::NotifyRootMotion() {
    Notify(rootMotion, [](Component& component) { component.OnRootMotion(); });
}

}  // namespace Engine
