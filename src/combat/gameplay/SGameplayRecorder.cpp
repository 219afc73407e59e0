/*
 * Counts life-cycle steps and describes the saved form of the counts and of the level records. One
 * table links each step to its saved name and its field, and both the description and the counting
 * walk through it. A new step therefore needs a row there, or it would be neither saved nor
 * counted.
 */
#include "combat/gameplay/SGameplayRecorder.h"

#include "framework/core/Saturating.h"

namespace GamePlays {

namespace {

struct Counter {
    GamePlayChangeType change;
    std::string_view name;
    // A pointer to member, so one row serves every recorder and is applied to a particular one
    // with `this->*`.
    int SGameplayRecorder::*count;
};

/// In their saved order.
constexpr Counter counters[] = {
    {GamePlayChangeType::Create, "createCount", &SGameplayRecorder::createCount},
    {GamePlayChangeType::Remove, "removeCount", &SGameplayRecorder::removeCount},
    {GamePlayChangeType::Start, "startCount", &SGameplayRecorder::startCount},
    {GamePlayChangeType::Pause, "pauseCount", &SGameplayRecorder::pauseCount},
    {GamePlayChangeType::Resume, "resumeCount", &SGameplayRecorder::resumeCount},
    {GamePlayChangeType::Replay, "replayCount", &SGameplayRecorder::replayCount},
    {GamePlayChangeType::Break, "breakCount", &SGameplayRecorder::breakCount},
    {GamePlayChangeType::Revive, "reviveCount", &SGameplayRecorder::reviveCount},
    {GamePlayChangeType::Skip, "skipCount", &SGameplayRecorder::skipCount},
    {GamePlayChangeType::Win, "winCount", &SGameplayRecorder::winCount},
    {GamePlayChangeType::Lose, "loseCount", &SGameplayRecorder::loseCount},
};

}  // namespace

void SGameplayRecorder::Describe(Type<SGameplayRecorder>& type) {
    for (const Counter& counter : counters) type.Field(counter.name, counter.count);
}

SGameplayRecorder SGameplayRecorder::ChangeGamePlayRecorder(GamePlayChangeType change) {
    // No row has `None`, so the loop below leaves the fresh zeros untouched.
    if (change == GamePlayChangeType::None) *this = {};
    for (const Counter& counter : counters) {
        // Each step has one row, so a single count moves: `Win` with a `winCount` of 3 makes it 4
        // and leaves the others.
        if (counter.change == change) this->*counter.count = NextCount(this->*counter.count);
    }
    // Returns a copy, so changing the result does not affect this recorder.
    return *this;
}

void SLevelRecorder::Describe(Type<SLevelRecorder>& type) {
    type.Field("levelState", &SLevelRecorder::levelState)
        .Field("progressPercent", &SLevelRecorder::progressPercent)
        .Field("sGameplayRecorder", &SLevelRecorder::sGameplayRecorder);
}

}  // namespace GamePlays
