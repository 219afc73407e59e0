/*
 * Names the fields of the remote rules for the reader, and gives the rate popup's schedule a
 * reading step of its own.
 */
#include "services/remote/RemoteRules.h"

#include "engine/core/Text.h"

namespace MySystem::RemoteSys {

void AdInterConditional::Describe(Type<AdInterConditional>& type) {
    type.Field("enable", &AdInterConditional::enable)
        .Field("levelIndex", &AdInterConditional::levelIndex)
        .Field("globalTime", &AdInterConditional::globalTime)
        .Field("localTime", &AdInterConditional::localTime)
        .Field("globalCount", &AdInterConditional::globalCount)
        .Field("localCount", &AdInterConditional::localCount);
}

void AdInterConditionalData::Describe(Type<AdInterConditionalData>& type) {
    type.Field("adInterConditionals", &AdInterConditionalData::adInterConditionals);
}

void AdInterConditionalDataConvert::Describe(Type<AdInterConditionalDataConvert>& type) {
    // Carries the same field name as `AdInterConditionalData`, but its optional type lets the
    // caller tell absent rules from an empty set.
    type.Field("adInterConditionals", &AdInterConditionalDataConvert::adInterConditionals);
}

void Ui_PopupRate_ConditionalData::Describe(Type<Ui_PopupRate_ConditionalData>& type) {
    type.Field("level", &Ui_PopupRate_ConditionalData::level)
        .Field("loopLevel", &Ui_PopupRate_ConditionalData::loopLevel);
}

void Ui_PopupRate_ConditionalData::ReadJson(const Json& json, Reader& reader) {
    // A record's list is read on top of the default one, which a remote schedule must replace.
    for (const auto& member : json.AsObject()) {
        // Clears only when the text brings its own list, so [3, 8] gives just 3 and 8, while a
        // text with `loopLevel` alone keeps 5, 10, 20, 35 and 50. Case is ignored, so "Level"
        // clears it too.
        if (EqualsIgnoringCase(member.first, "level")) level.clear();
    }
    ReadFields(*this, json, reader);
}

}  // namespace MySystem::RemoteSys
