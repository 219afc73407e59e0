// The input is the preference file. With no save beside it, its backups are read too.

#include "engine/platform/Files.h"
#include "support/Fuzz.h"

void Fuzz::TryInput(std::string_view input) {
    const Application::Options options = FreshOptions();
    Files::Write(options.host.dataFolder / "preferences.json", input);
    LiveThroughALaunch(options);
}
