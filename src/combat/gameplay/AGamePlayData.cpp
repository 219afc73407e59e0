/*
 * Saves a mode's level indices, counters and per-level records, and gives checked access to the
 * latter. Reading, writing and unlocking go through PlaceOf, which turns a level index into a
 * place in the list or into nothing.
 */
#include "combat/gameplay/AGamePlayData.h"

namespace GamePlays {

void AGamePlayData::Describe(Type<AGamePlayData>& type) {
    type.Base<IData>()
        .Field("CurrentLevelIndex", &AGamePlayData::currentLevelIndex)
        .Field("HighestLevelIndex", &AGamePlayData::highestLevelIndex)
        .Field("CurrentVirtualLevelIndex", &AGamePlayData::currentVirtualLevelIndex)
        .Field("HighestVirtualLevelIndex", &AGamePlayData::highestVirtualLevelIndex)
        .Field("IsNewGamePlay", &AGamePlayData::isNewGamePlay)
        .Field("IsCompletedLevels", &AGamePlayData::isCompletedLevels)
        .Field("GamePlayRecorder", &AGamePlayData::gamePlayRecorder)
        .Field("LevelRecorders", &AGamePlayData::levelRecorders);
}

void AGamePlayData::Initialize() {
    // Defaults are written only to a record that is not yet initialised, so existing progress
    // survives. `levelRecorders` is left as it is.
    if (!isInitialized) {
        currentLevelIndex = highestLevelIndex = currentVirtualLevelIndex = highestVirtualLevelIndex = 0;
        isCompletedLevels = false;
        isNewGamePlay = true;
        gamePlayRecorder = {};
    }
    IData::Initialize();
}

std::optional<size_t> AGamePlayData::PlaceOf(int levelIndex) const {
    // Replaced before the range check, so the current index is checked as well: with 5 records and
    // a current level of 7, -1 yields nothing.
    if (levelIndex == -1) levelIndex = currentLevelIndex;
    if (levelIndex < 0 || levelIndex >= std::ssize(levelRecorders)) return std::nullopt;
    return levelIndex;
}

bool AGamePlayData::TryGetSLevelRecorder(int levelIndex, SLevelRecorder& recorder) const {
    const std::optional<size_t> place = PlaceOf(levelIndex);
    // On failure the caller's recorder is overwritten with a blank one, so no old values remain in
    // it.
    recorder = place ? levelRecorders[*place] : SLevelRecorder();
    return place.has_value();
}

bool AGamePlayData::TrySetSLevelRecorder(int levelIndex, const SLevelRecorder& recorder) {
    const std::optional<size_t> place = PlaceOf(levelIndex);
    if (place) levelRecorders[*place] = recorder;
    return place.has_value();
}

void AGamePlayData::UnlockLevel(int levelIndex) {
    if (const std::optional<size_t> place = PlaceOf(levelIndex)) {
        LevelRecorderState& state = levelRecorders[*place].levelState;
        // The states are ordered by rank, so `max` raises `Lock` to `Unlock` but leaves
        // `Completed` alone.
        state = std::max(state, LevelRecorderState::Unlock);
    }
}

}  // namespace GamePlays
