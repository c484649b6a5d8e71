#pragma once

#include <memory>
#include <string>

#include "framework/pools/object_pool.h"
#include "framework/pools/scene_object_pool.h"
#include "platform/engine/audio.h"
#include "platform/engine/scene_object.h"

namespace tessaly {

// Plays one clip, a given number of times or in a loop.
class IAudioPlayer : public IPoolObject {
public:
    // Stays the same each time the player is reused; -1 without an audio source.
    [[nodiscard]] virtual int ID() const = 0;
    // Of the clip: 0 and the empty text without one.
    [[nodiscard]] virtual float Length() const = 0;
    [[nodiscard]] virtual std::string Name() const = 0;
    [[nodiscard]] virtual bool Loop() const = 0;
    // True once it has finished or been stopped, until the next Initialize.
    [[nodiscard]] virtual bool IsInvalid() const = 0;
    [[nodiscard]] virtual engine::SceneObject& AudioTransform() const = 0;
    [[nodiscard]] virtual const engine::AudioMixerGroup* Group() const = 0;
    virtual void SetGroup(const engine::AudioMixerGroup* group) = 0;

    virtual void Initialize(std::shared_ptr<engine::AudioClip> clip, float spatialBlend, bool loop, int times) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;
};

// Drives the audio source on its own scene object. It looks at the source on every sixth frame only, so it notices the
// end of a clip that much late.
class BaseAudioPlayer : public engine::Component, public IAudioPlayer {
public:
    [[nodiscard]] int ID() const override { return audioSource ? audioSource->InstanceId() : -1; }
    [[nodiscard]] float Length() const override { return Clip() ? Clip()->Length() : 0; }
    [[nodiscard]] std::string Name() const override { return Clip() ? Clip()->Name() : std::string(); }
    [[nodiscard]] bool Loop() const override { return audioSource && audioSource->Loop(); }
    [[nodiscard]] bool IsInvalid() const override { return invalid; }
    [[nodiscard]] engine::SceneObject& AudioTransform() const override { return Owner(); }
    [[nodiscard]] const engine::AudioMixerGroup* Group() const override;
    void SetGroup(const engine::AudioMixerGroup* group) override;

    void Initialize(std::shared_ptr<engine::AudioClip> clip, float spatialBlend, bool loop, int times) override;
    void Play() override;
    void Pause() override;
    void Resume() override;
    void Stop() override;
    void Reset() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    [[nodiscard]] const engine::AudioClip* Clip() const { return audioSource ? audioSource->Clip().get() : nullptr; }
    void OnUpdate(float deltaTime, float unscaleDeltaTime);

    engine::AudioSource* audioSource = nullptr;
    int playTimes = 1;
    int curTimes = 0;
    int curFrame = 0;
    bool invalid = false;
};

class AudioPlayer final : public BaseAudioPlayer {
public:
    static constexpr PoolAsset<AudioPlayer> kPoolAsset{{.Path = "Audio/AudioPlayer"}};
};

}  // namespace tessaly
