/*
 * Keeps one flag in the application's local state: `SetLocked` writes it and `IsLocked` reads it
 * back.
 */
#include "engine/platform/Cursor.h"

#include "engine/core/AppLocal.h"

namespace Engine::Cursor {
namespace {

struct CursorState {
    bool locked = false;
};

}  // namespace

bool IsLocked() {
    return AppLocal<CursorState>().locked;
}

void SetLocked(bool locked) {
    AppLocal<CursorState>().locked = locked;
}

}  // namespace Engine::Cursor
