#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

/// Where every `Object` made with `new` lives, and whatever else derives from `InObjectHeap`. Objects are carved out
/// of large blocks that the system may back with huge pages. Each size has runs of its own, handed out in the order
/// the objects are made, so the components of one kind lie side by side, character after character: a pass over all
/// of them walks forward through a few pages, where the general heap would scatter them over thousands, more than
/// the processor's table of recent pages holds. Memory is kept for the next object of the same size, never given back.
/// Main thread only, like objects themselves.
namespace ObjectHeap {

/// Objects that the frames visit far more often than others of their size, such as the tops of hierarchies among
/// scene objects, go apart from them. A freed one's place may go to either group.
enum class Group { common, busy };

void* Allocate(size_t size, Group group = Group::common);
void Free(void* memory, size_t size);

/// For the containers that an object keeps and the frames read, so that they lie with those of its kind.
template <class T>
struct Allocator {
    using value_type = T;

    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) {}

    T* allocate(size_t count) {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        return static_cast<T*>(Allocate(count * sizeof(T)));
    }
    void deallocate(T* memory, size_t count) { Free(memory, count * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>&) const {
        return true;
    }
};

template <class T>
using Vector = std::vector<T, Allocator<T>>;

}  // namespace ObjectHeap

/// For what each character has one of, that is not an `Object`, and that the frames visit.
struct InObjectHeap {
    static void* operator new(size_t size) { return ObjectHeap::Allocate(size); }
    static void operator delete(void* memory, size_t size) { ObjectHeap::Free(memory, size); }
};

}  // namespace Engine
