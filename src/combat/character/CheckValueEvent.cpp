#include "combat/character/CheckValueEvent.h"

namespace MCharacterController {

void CheckValueEvent::Describe(Type<CheckValueEvent>& type) {
    type.Field("hpCompare", &CheckValueEvent::hpCompare)
        .Field("compareMode", &CheckValueEvent::compareMode)
        .Field("OnCheckValueEvent", &CheckValueEvent::OnCheckValueEvent);
}

void CheckValueEvent::RaisePassing(std::span<const std::unique_ptr<CheckValueEvent>> rules, float value) {
    for (const auto& rule : rules) {
        if (rule && rule->IsPass(value)) rule->OnCheckValueEvent.Raise();
    }
}

bool CheckValueEvent::IsPass(float currentValue) const {
    switch (compareMode) {
        case CompareMode::Less: return currentValue < hpCompare;
        case CompareMode::LessOrEquals: return currentValue <= hpCompare;
        case CompareMode::Equals: return currentValue == hpCompare;
        case CompareMode::HigherOrEquals: return currentValue >= hpCompare;
        case CompareMode::Higher: return currentValue > hpCompare;
    }
    return false;
}

}  // namespace MCharacterController
