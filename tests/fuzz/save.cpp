// The input is an object with a member for each save file. Any other is taken for the files' own bytes.

#include "engine/data/Deflate.h"
#include "engine/platform/Files.h"
#include "support/Fuzz.h"

void Fuzz::TryInput(std::string_view input) {
    const Application::Options options = FreshOptions();
    Json records;
    Guarded<EngineError>([&] { records = Json::Parse(input); });
    for (const std::string name : {"SettingData", "GameCoreData"}) {
        const Json* record = records.Find(name);
        Files::Write(options.host.dataFolder / (name + ".data"), record ? Deflate::Compress(record->ToText()) : input);
    }
    LiveThroughALaunch(options);
}
