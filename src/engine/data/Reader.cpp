/*
 * Keeps the tally of what a record's read leaves out, and turns the steps the read is inside into
 * the place that an error names.
 */
#include "engine/data/Reader.h"

namespace Engine {

void Reader::NoteLoss(std::string_view what, size_t count) {
    if (losses == 0 && count > 0) firstLoss = Error(what).what();
    losses += count;
}

bool Reader::TakeItem(size_t left) {
    // The count runs across all lists and maps of one reader, and content is never refused.
    if (IsContent() || items < recordItems) return ++items, true;
    NoteLoss(fmt::format("more than {} items, {} left out here", recordItems, left), left);
    return false;
}

ReadError Reader::Error(std::string_view reason) const {
    std::string place;
    // Steps "feedbacks", 2, "delay" give "/feedbacks[2]/delay"; an empty name adds nothing.
    for (const auto& step : path) {
        if (const size_t* index = std::get_if<size_t>(&step)) {
            place += fmt::format("[{}]", *index);
        } else if (const std::string_view name = std::get<std::string_view>(step); !name.empty()) {
            place += fmt::format("/{}", name);
        }
    }
    return ReadError("{}{}{}: {}", source, place.empty() ? "" : " at ", place, reason);
}

}  // namespace Engine
