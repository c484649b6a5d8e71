/*
 * Plays audio sources through SDL_mixer and keeps a table of which source holds which voice. A
 * background thread opens the device and raises the atomic flag `open`, which the calls test
 * before they start anything. Short clips are decoded once, cached and played on a mixer channel,
 * while long ones go through the single music stream. A play that succeeds enters its source in
 * the table, and gain, pause, stop and end then look the voice up there by the source's address.
 */
#include "platform/engine/audio_output.h"

#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <map>
#include <memory>
#include <thread>

#include "platform/base/log.h"
#include "platform/engine/audio.h"
#include "platform/engine/sdl.h"

namespace tessaly::engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 2048;
constexpr int kChannels = 16;
// The last voice is the mixer's one stream. A longer clip plays there, and is never decoded as a whole.
constexpr int kStream = kChannels;
constexpr float kLongestDecodedSeconds = 10;
constexpr int kNoVoice = -1;

SDL_RWops* Reader(const AudioClip& clip) {
    return SDL_RWFromConstMem(clip.Bytes().data(), static_cast<int>(clip.Bytes().size()));
}

// The comparison is strict, so a clip of exactly 10 seconds is still decoded, and one of 10.1 is
// streamed.
bool Streams(const AudioClip& clip) {
    return clip.Length() > kLongestDecodedSeconds;
}

}  // namespace

struct AudioOutput::Device {
    struct Voice {
        const AudioSource* source = nullptr;
        bool loops = false;
        bool paused = false;
    };

    // Runs on the opener thread. `open` is set last, so whoever sees it true also finds the
    // channels allocated.
    void Open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) == 0) {
                Mix_AllocateChannels(kChannels);
                open = true;
                return;
            }
            // The destructor calls `Close` only for an open device, so a half-finished start has
            // to undo itself here.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        Log::Warning(fmt::format("no audio device, so the game is silent ({})", SDL_GetError()));
    }

    // Playback stops first, then the music and the chunks are freed, and the mixer closes after
    // that, because both must be freed while it is still open.
    void Close() {
        Mix_HaltChannel(-1);
        stream.reset();
        decoded.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // An idle voice has a null source, which no reference can match. The index found is a mixer
    // channel, or `kStream` for the last entry.
    [[nodiscard]] int VoiceOf(const AudioSource& source) const {
        const auto* found = std::ranges::find(voices, &source, &Voice::source);
        return found == voices.end() ? kNoVoice : static_cast<int>(found - voices.begin());
    }

    static void SetVolume(int voice, float gain) {
        // With MIX_MAX_VOLUME at 128, a gain of 0.5 becomes 64.
        const auto volume = static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
        voice == kStream ? Mix_VolumeMusic(volume) : Mix_Volume(voice, volume);
    }

    // A voice sounds only when neither the whole output nor its own source holds it. Both flags
    // are kept apart, so lifting the suspension leaves a paused source paused.
    void ApplyPause(int voice) const {
        const bool held = suspended || voices[voice].paused;
        if (voice == kStream) {
            held ? Mix_PauseMusic() : Mix_ResumeMusic();
        } else {
            held ? Mix_Pause(voice) : Mix_Resume(voice);
        }
    }

    int PlayStreamed(const std::shared_ptr<AudioClip>& clip, bool loop, float gain) {
        // The previous music is freed here, before `streamedClip` lets go of the bytes that it was
        // reading. The 1 has the mixer close the reader itself.
        stream.reset(Mix_LoadMUS_RW(Reader(*clip), 1));
        streamedClip = clip;
        SetVolume(kStream, gain);
        return stream && Mix_PlayMusic(stream.get(), loop ? -1 : 0) == 0 ? kStream : kNoVoice;
    }

    Mix_Chunk* DecodedOf(const std::shared_ptr<AudioClip>& clip) {
        // The key shares ownership of the clip, so its address cannot pass to another clip while
        // the entry exists. A failed decode leaves an empty entry, and the next call tries again.
        auto& chunk = decoded[clip];
        if (!chunk) chunk.reset(Mix_LoadWAV_RW(Reader(*clip), 1));
        return chunk.get();
    }

    int PlayDecoded(const std::shared_ptr<AudioClip>& clip, bool loop, float gain) {
        Mix_Chunk* chunk = DecodedOf(clip);
        // Gives -1 when every channel is busy, which is also `kNoVoice`.
        const int voice = Mix_GroupAvailable(-1);
        if (!chunk || voice == kNoVoice) return kNoVoice;
        // The volume is set before the start, so that the first samples already have the right
        // gain.
        SetVolume(voice, gain);
        return Mix_PlayChannel(voice, chunk, loop ? -1 : 0);
    }

    std::thread opener;
    std::atomic<bool> open = false;
    bool suspended = false;
    // Indices 0 to 15 are mixer channels and 16 is the stream.
    std::array<Voice, kChannels + 1> voices;
    std::map<std::shared_ptr<AudioClip>, Handle<Mix_Chunk, Mix_FreeChunk>> decoded;
    std::shared_ptr<AudioClip> streamedClip;  // The stream reads its bytes.
    Handle<Mix_Music, Mix_FreeMusic> stream;
};

AudioOutput::AudioOutput(bool useDevice) : device(std::make_unique<Device>()) {
    if (!useDevice) return;
    device->opener = std::thread([this] {
        device->Open();
        SDL_TLSCleanup();  // SDL tidies up only after threads of its own.
    });
}

AudioOutput::~AudioOutput() {
    // Joining comes first: until the opener is done `open` may still change, and destroying a
    // thread that can be joined ends the program.
    if (device->opener.joinable()) device->opener.join();
    if (IsOpen()) device->Close();
}

bool AudioOutput::IsOpen() const {
    return device->open;
}

void AudioOutput::Prepare(const std::shared_ptr<AudioClip>& clip) {
    if (clip && IsOpen() && !Streams(*clip)) device->DecodedOf(clip);
}

void AudioOutput::Play(const AudioSource& source, float gain) {
    // Frees the source's present voice, so that a restart does not leave it with two.
    Stop(source);
    if (!IsOpen()) return;
    const auto& clip = source.Clip();
    const int voice = Streams(*clip) ? device->PlayStreamed(clip, source.Loop(), gain)
                                     : device->PlayDecoded(clip, source.Loop(), gain);
    if (voice == kNoVoice) return;
    // Replaces whatever entry the voice still had, such as that of a sound that has run out by
    // itself. The new entry is not paused, but `ApplyPause` holds it at once if the output is
    // suspended.
    device->voices[voice] = {&source, source.Loop()};
    device->ApplyPause(voice);
}

void AudioOutput::SetGain(const AudioSource& source, float gain) {
    if (const int voice = device->VoiceOf(source); voice != kNoVoice) Device::SetVolume(voice, gain);
}

void AudioOutput::SetPaused(const AudioSource& source, bool paused) {
    const int voice = device->VoiceOf(source);
    if (voice == kNoVoice) return;
    device->voices[voice].paused = paused;
    device->ApplyPause(voice);
}

void AudioOutput::Stop(const AudioSource& source) {
    const int voice = device->VoiceOf(source);
    if (voice == kNoVoice) return;
    voice == kStream ? Mix_HaltMusic() : Mix_HaltChannel(voice);
    device->voices[voice] = {};
}

// A single play is only struck from the table, not halted, so its last samples are still heard and
// a later `Stop` does not cut them off. `loops` tells how the voice was started and the source may
// have changed since: a looping voice whose source no longer loops is halted.
bool AudioOutput::ReachEnd(const AudioSource& source) {
    const int voice = device->VoiceOf(source);
    if (voice == kNoVoice) return false;
    if (!device->voices[voice].loops) {
        device->voices[voice] = {};
        return false;
    }
    if (!source.Loop()) Stop(source);
    return source.Loop();
}

void AudioOutput::SetSuspended(bool suspended) {
    // Kept even while the device is not open, so that a voice started later begins held.
    device->suspended = suspended;
    if (!IsOpen()) return;
    for (int voice = 0; voice <= kStream; ++voice) device->ApplyPause(voice);
}

}  // namespace tessaly::engine
