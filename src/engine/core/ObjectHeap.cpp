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
/// Each size takes this much of a block at a time: enough for the objects of a few dozen characters, and little
/// enough that a size of which there are only a few leaves most of it to the others.
constexpr size_t runSize = size_t{64} << 10;

struct FreeCell {
    FreeCell* next;
};

/// Where the next new cells of one size come from.
struct Run {
    std::byte* cursor = nullptr;
    std::byte* end = nullptr;
};

constexpr size_t sizes = largest / grain + 1;

struct Heap {
    /// One run for each multiple of the grain, in each group.
    std::array<std::array<Run, sizes>, 2> runs{};
    /// The freed cells of each size, which both groups take before new ones: kept by group, those freed by one would
    /// never serve the other, and the busy objects that each level makes, such as its top, would take new memory.
    std::array<FreeCell*, sizes> freed{};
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

void* Allocate(size_t size, Group group) {
    if (size > largest) return ::operator new(size);
    const size_t cell = (size + grain - 1) / grain;
    Heap& heap = TheHeap();
    if (FreeCell* reused = heap.freed[cell]) {
        heap.freed[cell] = reused->next;
        return reused;
    }
    Run& run = heap.runs[static_cast<size_t>(group)][cell];
    const size_t bytes = cell * grain;
    if (static_cast<size_t>(run.end - run.cursor) < bytes) {
        // What is left of the old run is smaller than the object, and stays unused.
        if (heap.cursor == heap.end) {
            heap.cursor = NewBlock();
            heap.end = heap.cursor + blockSize;
        }
        run.cursor = std::exchange(heap.cursor, heap.cursor + runSize);
        run.end = heap.cursor;
    }
    return std::exchange(run.cursor, run.cursor + bytes);
}

void Free(void* memory, size_t size) {
    if (!memory) return;
    if (size > largest) return ::operator delete(memory);
    FreeCell*& freed = TheHeap().freed[(size + grain - 1) / grain];
    freed = new (memory) FreeCell{freed};
}

}  // namespace Engine::ObjectHeap
