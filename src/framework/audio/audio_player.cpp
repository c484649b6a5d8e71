/*
 * Plays a clip through the audio source of its own scene object and learns by polling when the
 * clip has ended. OnUpdate, subscribed from OnCreate to OnDestroy, counts finished plays and sets
 * invalid after the last one. Play does nothing while invalid is set, so a stopped player needs
 * Initialize first.
 */
#include "framework/audio/audio_player.h"

#include <memory>
#include <utility>

#include "framework/core/app.h"
#include "platform/engine/audio.h"

namespace tessaly {
namespace {

constexpr int kFramesBetweenChecks = 5;

}  // namespace

void BaseAudioPlayer::OnCreate() {
    audioSource = Owner().GetComponent<engine::AudioSource>();
    App::OnUpdate.Add({this, &BaseAudioPlayer::OnUpdate});
}

void BaseAudioPlayer::OnDestroy() {
    App::OnUpdate.Remove({this, &BaseAudioPlayer::OnUpdate});
    audioSource = nullptr;
}

const engine::AudioMixerGroup* BaseAudioPlayer::Group() const {
    return audioSource ? audioSource->Group() : nullptr;
}

void BaseAudioPlayer::SetGroup(const engine::AudioMixerGroup* group) {
    if (audioSource) audioSource->SetGroup(group);
}

void BaseAudioPlayer::Initialize(std::shared_ptr<engine::AudioClip> clip, float spatialBlend, bool loop, int times) {
    playTimes = times;
    invalid = audioSource == nullptr;
    if (invalid) return;
    audioSource->SetClip(std::move(clip));
    audioSource->SetSpatialBlend(spatialBlend);
    audioSource->SetLoop(loop);
}

void BaseAudioPlayer::Play() {
    if (invalid || audioSource == nullptr) return;
    curTimes = 0;
    audioSource->Play();
}

void BaseAudioPlayer::Pause() {
    if (audioSource) audioSource->Pause();
}

void BaseAudioPlayer::Resume() {
    if (audioSource) audioSource->Resume();
}

void BaseAudioPlayer::Stop() {
    if (audioSource) audioSource->Stop();
    // Without this, OnUpdate would take the silent source for a finished clip and might start it
    // again.
    invalid = true;
}

void BaseAudioPlayer::Reset() {
    Initialize(nullptr, 0, false, 1);
    Owner().SetParent(nullptr);
}

void BaseAudioPlayer::OnUpdate(float /*deltaTime*/, float /*unscaleDeltaTime*/) {
    if (curFrame++ < kFramesBetweenChecks) return;
    curFrame = 0;
    if (invalid || audioSource == nullptr || playTimes < 0) return;
    // A paused source must not count as finished, or a pause would use up one of the plays.
    if (audioSource->IsPlaying() || audioSource->IsPaused()) return;

    // With playTimes 3, the first two ends raise curTimes to 1 and 2 and start the clip again; the
    // third makes it 3 and ends the player.
    if (++curTimes < playTimes) {
        audioSource->Play();
    } else {
        invalid = true;
    }
}

}  // namespace tessaly
