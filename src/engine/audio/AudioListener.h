#pragma once

/// The ears, which are at the main camera; without a camera they are at the origin and face forward.
namespace Engine::AudioListener {

/// Holds every source where it is, without changing what the sources say about themselves.
void SetPaused(bool paused);
bool IsPaused();

}  // namespace Engine::AudioListener
