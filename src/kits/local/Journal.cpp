/*
 * Appends one JSON line to the journal for each event, after moving a full file aside. The file is
 * opened and flushed for each line, so no stream is shared between calls.
 */
#include "kits/local/Journal.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "engine/platform/Host.h"
#include "kits/local/StandInSettings.h"

namespace Kits::Journal {

using namespace Engine;

namespace {

void MakeRoom(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = static_cast<int64_t>(std::filesystem::file_size(file, error));
    if (error) {
        // A missing file is the usual cause of an error here, so the folder is made for the stream
        // to create the file in.
        std::filesystem::create_directories(file.parent_path(), error);
    } else if (size >= StandInSettings::Current().journalBytes) {
        // For example, journal.jsonl becomes journal.old.jsonl and replaces the one before it.
        std::filesystem::rename(file, std::filesystem::path(file).replace_extension("old.jsonl"), error);
    }
}

}  // namespace

std::filesystem::path File() {
    return Host::Current().dataFolder / "journal.jsonl";
}

void Append(std::string_view service, std::string_view event, const Parameters& parameters) {
    Json line = Json::Members{{"time", Time::UtcNow().ToString()}, {"service", service}, {"event", event}};
    for (const auto& [name, value] : parameters) {
        line["parameters"][name] = std::visit([](const auto& held) { return Json(held); }, value);
    }

    MakeRoom(File());
    std::ofstream stream(File(), std::ios::app);
    if (!(stream << line.ToText() << '\n' << std::flush)) Log::Warning("Cannot write to {}", File().string());
}

}  // namespace Kits::Journal
