#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Math.h"

namespace Engine {

enum class SpeakerMode { Mono, Stereo };

struct AudioOutputConfiguration {
    SpeakerMode speakerMode = SpeakerMode::Stereo;
    /// The frames that are mixed at a time. Fewer answer sooner, and crackle sooner on a busy machine.
    int dspBufferSize = 512;
    int sampleRate = 44100;
    /// Sounds beyond this many play unheard.
    int numRealVoices = 48;
    /// What may play at all is not limited, so this is only reported back.
    int numVirtualVoices = 512;
};

/// Where the sound goes. Until something is opened, nothing is mixed and no music is decoded.
namespace AudioOutput {

/// The machine's own sound device. Without one the game stays silent, after a warning.
void OpenDevice();
/// Mixes into memory, exactly as much as each frame lasted.
void OpenLoopback();
/// What the loopback has mixed since the last call: left in x and right in y.
std::vector<Vec2> TakeRecording();

const AudioOutputConfiguration& Configuration();
/// Opens the output anew; sounds go on from where they are. False, and as before, when that fails.
bool Reset(const AudioOutputConfiguration& configuration);
/// Its argument says whether the device is another one now.
Event<bool>& OnConfigurationChanged();

}  // namespace AudioOutput

}  // namespace Engine
