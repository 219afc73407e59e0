#pragma once

#include <cstddef>

namespace Engine {

/// Where every `Object` made with `new` lives. Objects are carved out of large blocks that the system may back with
/// huge pages, and they are handed out in the order they are made, so the scene objects and components of one
/// character lie side by side. A frame that visits a few hundred characters then touches a few pages, where the
/// general heap would scatter them over thousands. Memory is kept for the next object of the same size, never given
/// back. Main thread only, like objects themselves.
namespace ObjectHeap {

void* Allocate(size_t size);
void Free(void* memory, size_t size);

}  // namespace ObjectHeap

}  // namespace Engine
