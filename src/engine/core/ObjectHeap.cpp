#include "engine/core/ObjectHeap.h"

#include <array>
#include <cstdlib>
#include <new>
#include <utility>

#include <sys/mman.h>

namespace Engine::ObjectHeap {

namespace {

constexpr size_t grain = alignof(std::max_align_t);
#ifdef NO_MEMORY_REUSE
/// Reuse would hide the use of a destroyed object from the address sanitizer.
constexpr size_t largest = 0;
#else
/// Larger objects are rare, and go to the general heap.
constexpr size_t largest = 4096;
#endif
/// The size of a huge page.
constexpr size_t blockSize = size_t{2} << 20;

struct FreeCell {
    FreeCell* next;
};

struct Heap {
    /// One list of freed cells for each multiple of the grain.
    std::array<FreeCell*, largest / grain + 1> freed{};
    std::byte* cursor = nullptr;
    std::byte* end = nullptr;
};

Heap& TheHeap() {
    // Never destroyed: an object in a static may be freed after every other static is gone.
    static Heap& heap = *new Heap;
    return heap;
}

std::byte* NewBlock() {
    void* block = std::aligned_alloc(blockSize, blockSize);
    if (!block) throw std::bad_alloc();
    // Only advice: where huge pages are not to be had, the block is ordinary memory.
    madvise(block, blockSize, MADV_HUGEPAGE);
    return static_cast<std::byte*>(block);
}

}  // namespace

void* Allocate(size_t size) {
    if (size > largest) return ::operator new(size);
    const size_t cell = (size + grain - 1) / grain;
    Heap& heap = TheHeap();
    if (FreeCell* reused = heap.freed[cell]) {
        heap.freed[cell] = reused->next;
        return reused;
    }
    const size_t bytes = cell * grain;
    if (static_cast<size_t>(heap.end - heap.cursor) < bytes) {
        // What is left of the old block is smaller than the largest object, and stays unused.
        heap.cursor = NewBlock();
        heap.end = heap.cursor + blockSize;
    }
    return std::exchange(heap.cursor, heap.cursor + bytes);
}

void Free(void* memory, size_t size) {
    if (!memory) return;
    if (size > largest) return ::operator delete(memory);
    const size_t cell = (size + grain - 1) / grain;
    Heap& heap = TheHeap();
    heap.freed[cell] = new (memory) FreeCell{heap.freed[cell]};
}

}  // namespace Engine::ObjectHeap
