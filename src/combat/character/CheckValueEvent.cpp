/*
 * Tests a value against a list of threshold rules and raises the events of those that pass. The
 * passing rules are gathered in a borrowed list first, then raised in their original order.
 */
#include "combat/character/CheckValueEvent.h"

#include <vector>

#include "engine/core/ObjectPool.h"

namespace MCharacterController {

void CheckValueEvent::Describe(Type<CheckValueEvent>& type) {
    type.Field("hpCompare", &CheckValueEvent::hpCompare)
        .Field("compareMode", &CheckValueEvent::compareMode)
        .Field("OnCheckValueEvent", &CheckValueEvent::OnCheckValueEvent);
}

void CheckValueEvent::RaisePassing(std::span<const std::unique_ptr<CheckValueEvent>> rules, float value) {
    if (rules.empty()) return;
    // Every rule is tested before any is raised, so a listener that changes the rules, or adds one, changes nothing
    // of what this check raises.
    auto& lists = AppLocal<PlainPool<std::vector<CheckValueEvent*>>>();
    // Borrowed for this call alone, so a listener that starts another check gets a different list.
    std::unique_ptr<std::vector<CheckValueEvent*>> passing = lists.Get();
    for (const auto& rule : rules) {
        if (rule && rule->IsPass(value)) passing->push_back(rule.get());
    }
    for (CheckValueEvent* rule : *passing) rule->OnCheckValueEvent.Raise();
    // Emptied before it goes back, or the next borrower would raise these rules too.
    passing->clear();
    lists.Release(std::move(passing));
}

bool CheckValueEvent::IsPass(float currentValue) const {
    switch (compareMode) {
        case CompareMode::Less: return currentValue < hpCompare;
        case CompareMode::LessOrEquals: return currentValue <= hpCompare;
        // An exact match: with hpCompare at 30, a drop from 31 to 29 passes no Equals rule, but
        // does pass LessOrEquals.
        case CompareMode::Equals: return currentValue == hpCompare;
        case CompareMode::HigherOrEquals: return currentValue >= hpCompare;
        case CompareMode::Higher: return currentValue > hpCompare;
    }
    // Reached only with a mode outside the enumerators; such a rule does not pass.
    return false;
}

}  // namespace MCharacterController
