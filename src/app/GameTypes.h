#pragma once

namespace MySystem {

/// Makes every type of the engine and the game known to the content loader. Call it once, before any launch.
void RegisterGameTypes();

}  // namespace MySystem
