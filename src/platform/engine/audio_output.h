#pragma once

#include <memory>

#include "platform/engine/audio.h"

namespace tessaly::engine {

// The audio device, as the audio sources use it: each has at most one voice. The device opens in the background so
// that it cannot delay the window. Until then, and where there is none, every call does nothing.
class AudioOutput {
public:
    explicit AudioOutput(bool useDevice);
    ~AudioOutput();

    [[nodiscard]] bool IsOpen() const;

    // Decodes a clip now, so that its first play need not wait for it. SDL_mixer decodes on one thread only. A clip
    // that is long enough to be streamed is not decoded at all, and nothing is done while the device is not open.
    void Prepare(const std::shared_ptr<AudioClip>& clip);

    // Starts the source's clip from its beginning, if a voice is free.
    void Play(const AudioSource& source, float gain);
    void SetGain(const AudioSource& source, float gain);
    void SetPaused(const AudioSource& source, bool paused);
    void Stop(const AudioSource& source);
    // The source has reached the end of its clip, a moment before the device does. A voice that loops as the source
    // does goes on, and then this answers true; a single play rings out.
    bool ReachEnd(const AudioSource& source);

    // Holds every voice, without touching which of them their sources have paused.
    void SetSuspended(bool suspended);

private:
    struct Device;
    std::unique_ptr<Device> device;
};

// The current engine's output.
[[nodiscard]] AudioOutput& MainAudioOutput();

}  // namespace tessaly::engine
