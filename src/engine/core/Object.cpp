#include "engine/core/Object.h"

#include <vector>

#include "engine/core/EngineError.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

namespace Engine {

namespace {

struct Slots {
    std::vector<uint32_t> spare;
    uint32_t used = 0;
};

Slots& TheSlots() {
    // Never destroyed, because a static object may outlive any other static.
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

std::atomic<uint32_t> ObjectId::generations[slotCount];

Object::Object() {
    Slots& slots = TheSlots();
    if (slots.spare.empty()) {
        if (slots.used == ObjectId::slotCount) throw EngineError("Too many objects");
        objectId.slot = slots.used++;
    } else {
        objectId.slot = slots.spare.back();
        slots.spare.pop_back();
    }
    objectId.generation = ++ObjectId::generations[objectId.slot];
}

void Object::Retire() {
    if (!objectId.IsAlive()) return;
    ++ObjectId::generations[objectId.slot];
    TheSlots().spare.push_back(objectId.slot);
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.erase(name.find_first_of(" *"));
    throw EngineError("Use of an empty or destroyed {}", name);
}

}  // namespace Engine
