#pragma once

#include "framework/core/Prelude.h"

namespace MCharacterController {

/// The stretch of an attack in which the attacker is drawn toward the target.
struct MTrackData {
    static void Describe(Type<MTrackData>& type) {
        type.Field("enableTrack", &MTrackData::enableTrack)
            .Field("enableTrackPosition", &MTrackData::enableTrackPosition)
            .Field("enableTrackRotation", &MTrackData::enableTrackRotation)
            .Field("startTrack", &MTrackData::startTrack)
            .Field("endTrack", &MTrackData::endTrack)
            .Field("maxMovement", &MTrackData::maxMovement)
            .Field("minDistance", &MTrackData::minDistance);
    }

    bool enableTrack = false;
    bool enableTrackPosition = true;
    bool enableTrackRotation = true;
    /// Percent of the animator state.
    float startTrack = 0, endTrack = 100;
    /// Metres a second, on top of the clip's own travel.
    float maxMovement = 1;
    /// Metres between the two characters' centres at which the pull stops.
    float minDistance = 0.75f;
};

}  // namespace MCharacterController
