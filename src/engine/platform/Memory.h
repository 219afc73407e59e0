#pragma once

/// The handing back of freed memory to the system, which costs time when it happens.
namespace Engine::Memory {

bool TrimsAutomatically();
void SetTrimsAutomatically(bool automatic);
void Trim();

}  // namespace Engine::Memory
