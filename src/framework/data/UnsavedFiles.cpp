/*
 * Keeps the latest write fault of each file in a map held by Engine::AppLocal, where Note adds or
 * drops entries and Fault picks the one that ranks first.
 */
#include "framework/data/UnsavedFiles.h"

#include <map>
#include <ranges>
#include <string>

#include "engine/core/AppLocal.h"

namespace MySystem {

namespace {

struct Faults {
    std::map<std::string, UnsavedFiles::WriteFault, std::less<>> ofFile;
};

// The lower rank wins in Fault: with NotAllowed for one file and NoRoom for another, it returns
// NoRoom.
int Rank(UnsavedFiles::WriteFault fault) {
    using enum UnsavedFiles::WriteFault;
    return fault == NoRoom ? 0 : fault == NotAllowed ? 1 : 2;
}

}  // namespace

void UnsavedFiles::Note(std::string_view fileName, std::optional<WriteFault> fault) {
    auto& ofFile = Engine::AppLocal<Faults>().ofFile;
    if (fault) {
        ofFile.insert_or_assign(std::string(fileName), *fault);
    } else if (const auto found = ofFile.find(fileName); found != ofFile.end()) {
        ofFile.erase(found);
    }
}

std::optional<UnsavedFiles::WriteFault> UnsavedFiles::Fault() {
    std::optional<WriteFault> worst;
    for (const WriteFault fault : Engine::AppLocal<Faults>().ofFile | std::views::values) {
        if (!worst || Rank(fault) < Rank(*worst)) worst = fault;
    }
    return worst;
}

}  // namespace MySystem
