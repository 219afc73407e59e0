#pragma once

#include <istream>

#include "Session.h"

namespace Playtest {

/// Carries out a script, a command a line; "#" starts a comment. A failure is an `EngineError` that quotes its line.
void RunScript(Session& session, std::istream& script, uint64_t seed);

}  // namespace Playtest
