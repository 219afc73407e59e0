#pragma once

/// The mouse cursor. A locked cursor is hidden and reports only its motion. The window lets go of it while it lacks
/// the focus and takes it again on return, without any change to `IsLocked`.
namespace Engine::Cursor {

bool IsLocked();
void SetLocked(bool locked);

}  // namespace Engine::Cursor
