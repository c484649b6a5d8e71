#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/assets/assets_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/data/app_setting.h"
#include "framework/pools/object_pool_manager.h"
#include "platform/engine/audio.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace tessaly {

// Turns the audio settings into the mixer's levels, and plays each clip on a player that it takes back afterwards.
// After a failed initialization the switches still work, and nothing plays.
class BaseAudioManager : public IAudioManager {
public:
    [[nodiscard]] bool MusicOn() const override { return Stored(music.switchName).BoolValue; }
    void SetMusicOn(bool on) override { SetSwitch(music, on); }
    [[nodiscard]] bool SoundOn() const override { return Stored(sound.switchName).BoolValue; }
    void SetSoundOn(bool on) override { SetSwitch(sound, on); }
    [[nodiscard]] float MusicVolume() const override { return Stored(music.volumeName).FloatValue; }
    void SetMusicVolume(float volume) override { SetVolume(music, volume); }
    [[nodiscard]] float SoundVolume() const override { return Stored(sound.volumeName).FloatValue; }
    void SetSoundVolume(float volume) override { SetVolume(sound, volume); }

    void PlayMusic(std::string_view name, bool loop = true) override { PlayMusic(GetClip(name), loop); }
    void PlayMusic(std::shared_ptr<engine::AudioClip> clip, bool loop = true) override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void StopMusic() override;

    int PlaySound(std::string_view name, const SoundOptions& options = {}) override;
    int PlaySound(std::shared_ptr<engine::AudioClip> clip, const SoundOptions& options = {}) override;
    void Pause(int soundID) override;
    void Resume(int soundID) override;
    void Stop(int soundID) override;

    // Throws when the mixer or its groups are missing.
    void Initialize() override;
    void Update(float deltaTime) override;
    // Stops nothing that is playing.
    void Terminate() override { playingAudioPlayer.clear(); }

protected:
    // Null when no player can be had.
    virtual BaseAudioPlayer* Get() = 0;
    virtual void Recycle(BaseAudioPlayer& audioPlayer) = 0;
    virtual std::shared_ptr<engine::AudioMixer> GetAudioMixer() = 0;
    virtual std::shared_ptr<engine::AudioClip> GetClip(std::string_view name) = 0;

private:
    // A player ends with the object that its sound was attached to.
    using Player = engine::Ref<BaseAudioPlayer>;

    struct Channel {
        std::string_view switchName;
        // Of its setting, and of its parameter in the mixer.
        std::string_view volumeName;
        const engine::AudioMixerGroup* group = nullptr;
    };

    [[nodiscard]] SettingField Stored(std::string_view name) const;
    void SetSwitch(const Channel& channel, bool on);
    void SetVolume(const Channel& channel, float volume);
    void StoreDefaults(const Channel& channel);
    void Apply(const Channel& channel);

    BaseAudioPlayer* Play(std::shared_ptr<engine::AudioClip> clip, const Channel& channel, const SoundOptions& options);
    [[nodiscard]] BaseAudioPlayer* FindSound(int soundID) const;
    void TakeBack(const Player& player);

    Channel music{"MusicOn", "MusicVolume"};
    Channel sound{"SoundOn", "SoundVolume"};
    AppSetting* setting = nullptr;
    std::shared_ptr<engine::AudioMixer> master;
    std::map<int, Player> playingAudioPlayer;
    Player musicPlayer;
    int curFrame = 0;
};

// Takes its clips and its mixer from the asset system, and its players from the pool system.
class AudioManager final : public BaseAudioManager {
public:
    [[nodiscard]] std::string_view Name() const override { return "AudioManager"; }
    [[nodiscard]] int Priority() const override { return 11; }
    void Initialize() override;
    void Terminate() override;
    void PrepareSounds() override;

    // The template from which the pool clones its players. Null before Initialize, and when it is missing.
    [[nodiscard]] std::shared_ptr<AudioPlayer> LoadAudioPlayer();

private:
    engine::Routine PrepareEach(std::vector<std::string> names);
    BaseAudioPlayer* Get() override;
    void Recycle(BaseAudioPlayer& audioPlayer) override;
    std::shared_ptr<engine::AudioMixer> GetAudioMixer() override;
    std::shared_ptr<engine::AudioClip> GetClip(std::string_view name) override;

    IAssetsManager* assetsManager = nullptr;
    IObjectPoolManager* poolManager = nullptr;
};

}  // namespace tessaly
