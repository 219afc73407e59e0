/*
 * Runs one playback at a time and works out how it sounds. `Play` makes a `Playback` that the
 * device may share; `Mix` writes gain, pitch and direction into it, and `Advance` moves its clock
 * on. When a playback is stopped or over, the source marks its state and lets go of it, so other
 * holders learn of it through that state.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Playback.h"
#include "engine/core/ObjectHeap.h"
#include "engine/data/Type.h"

namespace Engine {

namespace {
using State = Playback::State;

/// In metres a second.
constexpr float speedOfSound = 343;
/// The gain below which nothing is heard.
constexpr float faintest = 0.001f;
}  // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("outputGroup", &AudioSource::outputGroup)
        .Field("loop", &AudioSource::loop)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("stereoPan", &AudioSource::stereoPan)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("dopplerLevel", &AudioSource::dopplerLevel)
        .Field("spread", &AudioSource::spread)
        .Field("rolloffMode", &AudioSource::rolloffMode)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("customRolloff", &AudioSource::customRolloff);
}

void AudioSource::OnEnable() {
    // The first use creates the system, whose constructor signs up for the sound phase; without it
    // no source would advance.
    AppLocal<AudioSystem>();
    Listed::OnEnable();
}

void AudioSource::OnDisable() {
    Stop();
    Listed::OnDisable();
}

void AudioSource::Play(float delay) {
    // This comes before the checks, so even a `Play` that cannot start ends what was playing.
    Stop();
    if (!IsActiveAndEnabled() || !clip || !clip->IsPlayable()) return;
    // Sounds start and end all through a fight; the object heap keeps their places for the next ones.
    playback =
        std::allocate_shared<Playback>(ObjectHeap::Allocator<Playback>(), Playback{.clip = clip, .delay = delay});
}

void AudioSource::Stop() {
    // The state is set on the object being let go, because a channel may still hold it.
    if (playback) std::exchange(playback, nullptr)->state = State::Stopped;
}

void AudioSource::Pause() {
    if (playback) playback->state = State::Paused;
}

void AudioSource::Unpause() {
    // A playback that ended or was stopped is no longer held here, so it cannot be brought back.
    if (playback) playback->state = State::Running;
}

bool AudioSource::IsPlaying() const {
    return playback && playback->state == State::Running;
}

void AudioSource::Advance(double seconds) {
    if (!IsPlaying()) return;
    if (playback->delay > 0) {
        // What the frame has left over is not added to the position: with 0.01 seconds of delay
        // left and a frame of 0.016, the clip starts from 0 at the next call.
        playback->delay -= seconds;
        return;
    }
    playback->position += seconds * std::max(pitch, 0.0f);
    const double length = playback->clip->Length();
    if (playback->position < length) return;
    if (loop) {
        // Keeps the overshoot, so the loop stays in time: 2.05 seconds into a clip of 2 goes on at
        // 0.05.
        playback->position = std::fmod(playback->position, length);
    } else {
        std::exchange(playback, nullptr)->state = State::Ended;
    }
}

void AudioSource::Mix(Vec3 listenerPosition, Quat listenerRotation) {
    const Vec3 offset = Inverse(listenerRotation) * (Owner().Position() - listenerPosition);
    const float distance = Length(offset);
    const float earlierDistance = std::exchange(playback->distance, distance);
    const float elapsed = Time::UnscaledDelta();
    // The distance of a new playback is negative, so its first mix counts as standing still
    // instead of as a jump.
    const float recession = earlierDistance >= 0 && elapsed > 0 ? (distance - earlierDistance) / elapsed : 0;
    // The bounds keep a cut of the camera from becoming a shriek.
    const float doppler = Clamp(1 - dopplerLevel * recession / speedOfSound, 0.5f, 2.0f);

    // A pan of -1..1 becomes an angle of -90 to 90 degrees from straight ahead, and the direction
    // stays 1 long: 0.5 gives about (0.71, 0, 0.71).
    const float pan = Clamp(stereoPan, -1.0f, 1.0f) * pi / 2;
    const Vec3 panned(std::sin(pan), 0, std::cos(pan));
    // A spread of 0 leaves the direction 1 long and 180 shrinks it to nothing; beyond that the
    // cosine is negative and it points to the opposite side.
    const Vec3 placed = Normalized(offset) * std::cos(Radians(spread / 2));

    playback->loop = loop;
    // The blend decides how much distance counts: a rolloff of 0.2 at a blend of 0.5 gives 0.6.
    playback->gain =
        Clamp01(volume) * Lerp(1.0f, Rolloff(distance), spatialBlend) * (outputGroup ? outputGroup->Gain() : 1);
    // A source too faint to hear must not duck other groups.
    if (outputGroup && playback->gain > faintest) outputGroup->NoteHeard();
    playback->pitch = pitch * Lerp(1.0f, doppler, spatialBlend);
    playback->direction = Lerp(panned, placed, spatialBlend);
}

float AudioSource::Rolloff(float distance) const {
    if (distance <= minDistance) return 1;
    const float share = InverseLerp(minDistance, maxDistance, distance);
    switch (rolloffMode) {
        // With distances of 1 and 500, a source 4 metres away has 0.25; past 500 it stays at 0.002
        // and does not fall silent.
        case AudioRolloffMode::Logarithmic: return Clamp01(minDistance / std::min(distance, maxDistance));
        case AudioRolloffMode::Linear: return 1 - share;
        case AudioRolloffMode::Custom: return Clamp01(customRolloff.Evaluate(share));
    }
    return 1;
}

}  // namespace Engine
