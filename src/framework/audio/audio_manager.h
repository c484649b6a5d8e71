#pragma once

#include <memory>
#include <string_view>

#include "framework/core/system.h"
#include "platform/engine/geometry.h"

namespace tessaly {

namespace engine {
class AudioClip;
class SceneObject;
}  // namespace engine

// Where and how often a sound plays. By default once, and heard alike everywhere.
struct SoundOptions {
    engine::SceneObject* parent = nullptr;
    engine::Vec3 localPosition{};
    float spatialBlend = 0;
    bool loop = false;
    // Below zero it plays once, and keeps its id until it is stopped.
    int times = 1;
};

// Plays one piece of music and any number of sounds. A clip is named by its file in the clip bundle: "click.ogg".
// The switches and volumes are kept in the settings. Main thread only.
class IAudioManager : public ISystem {
public:
    // What PlaySound answers when there is nothing to play.
    static constexpr int kNoSound = -1;

    [[nodiscard]] virtual bool MusicOn() const = 0;
    virtual void SetMusicOn(bool on) = 0;
    [[nodiscard]] virtual bool SoundOn() const = 0;
    virtual void SetSoundOn(bool on) = 0;

    // From 0, which is silent, to 1.
    [[nodiscard]] virtual float MusicVolume() const = 0;
    virtual void SetMusicVolume(float volume) = 0;
    [[nodiscard]] virtual float SoundVolume() const = 0;
    virtual void SetSoundVolume(float volume) = 0;

    // Replaces the music that is playing, unless the clip is missing.
    virtual void PlayMusic(std::string_view name, bool loop = true) = 0;
    virtual void PlayMusic(std::shared_ptr<engine::AudioClip> clip, bool loop = true) = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual void StopMusic() = 0;

    // Answers the sound's id. Once the sound has ended, a later one may get the same id.
    virtual int PlaySound(std::string_view name, const SoundOptions& options = {}) = 0;
    virtual int PlaySound(std::shared_ptr<engine::AudioClip> clip, const SoundOptions& options = {}) = 0;
    // These ignore an unknown id.
    virtual void Pause(int soundID) = 0;
    virtual void Resume(int soundID) = 0;
    virtual void Stop(int soundID) = 0;

    // Reads every clip of the clip bundle now, and decodes them in the background, so that no sound waits for its
    // decoding when it first plays.
    virtual void PrepareSounds() = 0;
};

}  // namespace tessaly
