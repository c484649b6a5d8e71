#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/delegate.h"
#include "platform/base/json.h"
#include "platform/engine/component.h"

namespace tessaly::engine {

// An Ogg Vorbis recording.
class AudioClip {
public:
    AudioClip(std::string clipName, std::string oggBytes, float seconds)
        : name(std::move(clipName)), bytes(std::move(oggBytes)), length(seconds) {}

    [[nodiscard]] static std::shared_ptr<AudioClip> Decode(std::string_view name, std::string bytes);

    // The file's name without its extension.
    [[nodiscard]] const std::string& Name() const { return name; }
    // In seconds.
    [[nodiscard]] float Length() const { return length; }
    [[nodiscard]] const std::string& Bytes() const { return bytes; }

private:
    std::string name;
    std::string bytes;
    float length;
};

// A channel of a mixer. Its loudness is its own times that of the groups above it.
class AudioMixerGroup {
public:
    static constexpr float kSilentDecibels = -80;

    [[nodiscard]] const std::string& Name() const { return name; }
    // The factor on the amplitude, from 0 to 1.
    [[nodiscard]] float Gain() const;

private:
    friend class AudioMixer;

    std::string name;
    std::string path;
    std::string volumeParameter;
    const AudioMixerGroup* parent = nullptr;
    float decibels = 0;
};

// A tree of groups whose volumes, in decibels, are set through named parameters. Its file is the top group:
// {"name": "Master", "volume": "<parameter, optional>", "groups": [{…}]}
class AudioMixer {
public:
    [[nodiscard]] static std::shared_ptr<AudioMixer> Decode(std::string_view name, std::string bytes);

    // The groups whose path ("Master/Sound") contains the text, parents first. They live as long as the mixer.
    [[nodiscard]] std::vector<const AudioMixerGroup*> FindGroups(std::string_view subPath) const;
    // False when the mixer has no such parameter.
    bool SetParameter(std::string_view name, float decibels);
    [[nodiscard]] std::optional<float> Parameter(std::string_view name) const;

private:
    void AddGroup(const Json& description, const AudioMixerGroup* parent);

    std::vector<std::unique_ptr<AudioMixerGroup>> groups;
};

// Plays one clip at a time; "AudioSource" in a template. It keeps time by the frames, so it behaves alike with and
// without an audio device. It stops when its object becomes inactive, and never plays by itself.
class AudioSource final : public Component {
public:
    AudioSource() = default;
    // A copy has the settings, and is not playing.
    AudioSource(const AudioSource& other) : Component(other), settings(other.settings) {}

    [[nodiscard]] const std::shared_ptr<AudioClip>& Clip() const { return settings.clip; }
    // Stops what is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    [[nodiscard]] bool Loop() const { return settings.loop; }
    void SetLoop(bool loop) { settings.loop = loop; }
    // 0 is heard alike everywhere; at 1 the sound fades with its distance from the origin.
    [[nodiscard]] float SpatialBlend() const { return settings.spatialBlend; }
    void SetSpatialBlend(float blend) { settings.spatialBlend = blend; }
    [[nodiscard]] const AudioMixerGroup* Group() const { return settings.group; }
    void SetGroup(const AudioMixerGroup* group) { settings.group = group; }

    // From the start of the clip. Does nothing without a clip or on an inactive object.
    void Play();
    void Pause();
    void Resume();
    void Stop();
    // False while paused.
    [[nodiscard]] bool IsPlaying() const { return state == State::Playing; }
    [[nodiscard]] bool IsPaused() const { return state == State::Paused; }

private:
    enum class State { Stopped, Playing, Paused };
    struct Settings {
        std::shared_ptr<AudioClip> clip;
        const AudioMixerGroup* group = nullptr;
        float spatialBlend = 0;
        bool loop = false;
    };

    void OnFrame() override;
    void OnActiveChanged(bool active) override;
    void OnDestroy() override { Stop(); }
    [[nodiscard]] float Gain() const;
    void Sound();

    Settings settings;
    State state = State::Stopped;
    float position = 0;
    bool sounding = false;
};

// Raised whenever a source of the current engine starts a clip, heard or not.
[[nodiscard]] Event<const AudioClip&>& OnClipStarted();

}  // namespace tessaly::engine
