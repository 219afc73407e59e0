#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/ObjectHeap.h"

namespace Engine {

/// Names one object for ever. A slot is used again, but never with the same generation.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && generations[slot].load(std::memory_order_relaxed) == generation; }
    bool operator==(const ObjectId&) const = default;

private:
    friend class Object;
    static constexpr uint32_t slotCount = 1 << 20;
    /// Fixed in size, so that any thread may ask whether an id is alive. Unused slots take no memory.
    static std::atomic<uint32_t> generations[slotCount];
};

/// The base of whatever a `Ref` can point at, and of whatever can own listeners and tasks. Main thread only.
class Object {
public:
    Object();
    /// A copy is another object.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { Retire(); }

    ObjectId GetObjectId() const { return objectId; }

    static void* operator new(size_t size) { return ObjectHeap::Allocate(size); }
    static void operator delete(void* memory, size_t size) { ObjectHeap::Free(memory, size); }

protected:
    /// Empties every reference to this object ahead of its destructor.
    void Retire();

private:
    ObjectId objectId;
};

}  // namespace Engine
