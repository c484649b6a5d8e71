/*
 * Plays music and sounds on pooled players and keeps the switches and volumes in the settings.
 * Sound and music each have a channel, whose stored switch and volume Apply turns into one mixer
 * parameter. Play gets a player, places it and starts it; TakeBack stops it and returns it to the
 * pool. Sounds stay in playingAudioPlayer under their id until Stop is called or Update finds them
 * finished, while the music player is kept until other music replaces it.
 */
#include "framework/audio/pooled_audio_manager.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/assets/asset_path.h"
#include "framework/assets/assets_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/core/app.h"
#include "framework/core/log_util.h"
#include "framework/data/app_setting.h"
#include "framework/pools/object_pool_manager.h"
#include "framework/pools/scene_object_pool.h"
#include "platform/engine/audio.h"
#include "platform/engine/audio_output.h"
#include "platform/engine/engine.h"
#include "platform/engine/routine.h"
#include "platform/engine/world.h"

namespace tessaly {
namespace {

constexpr int kFramesBetweenChecks = 5;

constexpr std::string_view kMixerResource = "Audio/Mixer/AudioMixer";
// Places in the mixer's list of groups, which begins with the master itself.
constexpr std::size_t kSoundGroup = 1;
constexpr std::size_t kMusicGroup = 2;

// A straight line in decibels: volume 1 gives 0, volume 0 gives kSilentDecibels, and 0.5 gives
// half of that. Values outside 0 to 1 are clamped, so 1.5 counts as 1.
float ToDecibels(float volume) {
    return (1 - std::clamp(volume, 0.0F, 1.0F)) * engine::AudioMixerGroup::kSilentDecibels;
}

}  // namespace

void BaseAudioManager::Initialize() {
    setting = App::GetSystem<AppSetting>();
    // Apply reads the settings back further down, so the defaults have to be stored before it
    // runs.
    StoreDefaults(sound);
    StoreDefaults(music);

    master = GetAudioMixer();
    if (!master) throw std::runtime_error("the audio mixer is missing");
    const auto groups = master->FindGroups("Master");
    // The music group is at index 2, so the list needs at least three entries.
    if (groups.size() <= kMusicGroup) throw std::runtime_error("the audio mixer lacks its sound and music groups");
    sound.group = groups[kSoundGroup];
    music.group = groups[kMusicGroup];
    Apply(sound);
    Apply(music);
}

// Without settings, or for an unknown name, the answer is a field as its default constructor
// leaves it.
SettingField BaseAudioManager::Stored(std::string_view name) const {
    SettingField field;
    if (setting) setting->TryGetSetting(name, field);
    return field;
}

void BaseAudioManager::StoreDefaults(const Channel& channel) {
    if (setting == nullptr) return;
    // Each name is checked by itself, so a value that the player has already saved is not
    // overwritten.
    if (!setting->GetAllSetting().contains(channel.volumeName)) setting->SetSetting(channel.volumeName, 1.0F);
    if (!setting->GetAllSetting().contains(channel.switchName)) setting->SetSetting(channel.switchName, true);
}

void BaseAudioManager::SetSwitch(const Channel& channel, bool on) {
    if (setting) setting->SetSetting(channel.switchName, on);
    // Apply takes its values from the settings and not from the caller, so it must follow the
    // store.
    Apply(channel);
}

void BaseAudioManager::SetVolume(const Channel& channel, float volume) {
    if (setting) setting->SetSetting(channel.volumeName, volume);
    Apply(channel);
}

void BaseAudioManager::Apply(const Channel& channel) {
    // Switching off mutes the channel but leaves the stored volume alone. With 0.4 stored, off
    // applies 0, and on applies 0.4 again.
    const float volume = Stored(channel.switchName).BoolValue ? Stored(channel.volumeName).FloatValue : 0;
    if (master) master->SetParameter(channel.volumeName, ToDecibels(volume));
}

BaseAudioPlayer* BaseAudioManager::Play(std::shared_ptr<engine::AudioClip> clip, const Channel& channel,
                                        const SoundOptions& options) {
    // The clip is checked first, so a missing one does not take a player from the pool that nobody
    // would return.
    BaseAudioPlayer* player = clip ? Get() : nullptr;
    if (player == nullptr) return nullptr;
    player->AudioTransform().SetParent(options.parent);
    player->AudioTransform().SetLocalPosition(options.localPosition);
    player->SetGroup(channel.group);
    player->Initialize(std::move(clip), options.spatialBlend, options.loop, options.times);
    player->Play();
    return player;
}

void BaseAudioManager::TakeBack(const Player& player) {
    if (!player) return;
    player->Stop();
    Recycle(*player);
}

void BaseAudioManager::PlayMusic(std::shared_ptr<engine::AudioClip> clip, bool loop) {
    if (BaseAudioPlayer* player = Play(std::move(clip), music, {.loop = loop})) {
        // The new player is fetched before the old one goes back, so the pool cannot hand out the
        // player that is still in use.
        TakeBack(std::exchange(musicPlayer, player));
    }
}

void BaseAudioManager::PauseMusic() {
    if (musicPlayer) musicPlayer->Pause();
}

void BaseAudioManager::ResumeMusic() {
    if (musicPlayer) musicPlayer->Resume();
}

void BaseAudioManager::StopMusic() {
    // The stopped player stays in musicPlayer and is returned when the next music replaces it.
    if (musicPlayer) musicPlayer->Stop();
}

int BaseAudioManager::PlaySound(std::string_view name, const SoundOptions& options) {
    return PlaySound(GetClip(name), options);
}

int BaseAudioManager::PlaySound(std::shared_ptr<engine::AudioClip> clip, const SoundOptions& options) {
    BaseAudioPlayer* player = Play(std::move(clip), sound, options);
    if (player == nullptr) return kNoSound;
    // The id belongs to the player and not to the single sound, so a reused player takes over any
    // entry left under its id.
    playingAudioPlayer[player->ID()] = player;
    return player->ID();
}

BaseAudioPlayer* BaseAudioManager::FindSound(int soundID) const {
    const auto found = playingAudioPlayer.find(soundID);
    return found == playingAudioPlayer.end() ? nullptr : found->second.Get();
}

void BaseAudioManager::Pause(int soundID) {
    if (BaseAudioPlayer* player = FindSound(soundID)) player->Pause();
}

void BaseAudioManager::Resume(int soundID) {
    if (BaseAudioPlayer* player = FindSound(soundID)) player->Resume();
}

void BaseAudioManager::Stop(int soundID) {
    // The entry leaves the map before the player is recycled, so the id no longer reaches a player
    // that the pool may hand out again. An unknown id gives an empty node, and nothing happens.
    if (const auto entry = playingAudioPlayer.extract(soundID)) TakeBack(entry.mapped());
}

void BaseAudioManager::Update(float /*deltaTime*/) {
    // A check leaves the counter at 1 because of the increment below, so the next check comes five
    // calls later.
    if (curFrame >= kFramesBetweenChecks) {
        curFrame = 0;
        for (auto next = playingAudioPlayer.begin(); next != playingAudioPlayer.end();) {
            // The iterator moves on before Stop extracts the current entry, which would invalidate
            // it. Stop takes the id by value, so it does not depend on the entry that it removes.
            const auto& [id, player] = *next++;
            // The empty reference is tested first, since IsInvalid needs a player. Its entry is
            // removed too, and TakeBack then has nothing to recycle.
            if (!player || player->IsInvalid()) Stop(id);
        }
    }
    ++curFrame;
}

void AudioManager::Initialize() {
    // This must be set before the base class initializes, because that calls GetAudioMixer, and
    // without an assets manager there is no mixer and it throws.
    assetsManager = App::GetSystem<IAssetsManager>();
    BaseAudioManager::Initialize();
    engine::MainWorld().RegisterComponent<AudioPlayer>("AudioPlayer");
    poolManager = App::GetSystem<IObjectPoolManager>();
    if (poolManager) poolManager->CreateObjectPool<SceneObjectPool<AudioPlayer>>();
}

void AudioManager::Terminate() {
    // PrepareEach runs with this object as its owner and uses it after every wait, so it is
    // stopped before anything is torn down. The engine itself may already be gone at this point.
    if (engine::Engine::Exists()) engine::Routines().StopAllOf(this);
    BaseAudioManager::Terminate();
    // The exchange clears the pointer, so a later Get answers null and a later Recycle leaves the
    // pool alone.
    if (poolManager) std::exchange(poolManager, nullptr)->DestroyPool<AudioPlayer>();
}

std::shared_ptr<AudioPlayer> AudioManager::LoadAudioPlayer() {
    return assetsManager ? assetsManager->Load<AudioPlayer>(AudioPlayer::kPoolAsset.Path) : nullptr;
}

BaseAudioPlayer* AudioManager::Get() {
    return poolManager ? poolManager->Get<AudioPlayer>() : nullptr;
}

void AudioManager::Recycle(BaseAudioPlayer& audioPlayer) {
    // The pool holds AudioPlayer objects only, so a player of another type is logged and not put
    // into it.
    auto* player = dynamic_cast<AudioPlayer*>(&audioPlayer);
    if (player == nullptr) {
        LogUtil::LogError("非正确的AudioPlayer类型");
    } else if (poolManager) {
        poolManager->Recycle<AudioPlayer>(player);
    }
}

std::shared_ptr<engine::AudioMixer> AudioManager::GetAudioMixer() {
    return assetsManager ? assetsManager->Load<engine::AudioMixer>(kMixerResource) : nullptr;
}

void AudioManager::PrepareSounds() {
    const auto bundle = assetsManager ? assetsManager->LoadAssetBundle(AssetPath::AudioClipRelativePath) : nullptr;
    // The list of names is handed over by value and lives in the routine, which runs on after this
    // function has returned.
    if (bundle) engine::Routines().Start(PrepareEach(bundle->AssetNames()), this);
}

// One a frame, so that no frame waits long.
engine::Routine AudioManager::PrepareEach(std::vector<std::string> names) {
    for (const std::string& name : names) {
        engine::MainAudioOutput().Prepare(GetClip(name));
        co_await engine::NextFrame();
    }
}

std::shared_ptr<engine::AudioClip> AudioManager::GetClip(std::string_view name) {
    // Null when there is no assets manager. Play then fetches no player, and PlaySound answers
    // kNoSound.
    return assetsManager ? assetsManager->Load<engine::AudioClip>(AssetPath::AudioClipRelativePath, name) : nullptr;
}

}  // namespace tessaly
