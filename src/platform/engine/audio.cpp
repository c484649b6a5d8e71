/*
 * Decodes Ogg Vorbis clips and mixer trees, and runs the sources that play them. A source holds
 * its own state and position, advances them in OnFrame, and passes each change on to the main
 * audio output. Loudness is worked out anew every playing frame, from the distance and the chain
 * of mixer groups, so a changed parameter is heard while a clip plays.
 */
#include "platform/engine/audio.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/json.h"
#include "platform/engine/audio_output.h"
#include "platform/engine/clock.h"
#include "platform/engine/scene_object.h"

namespace tessaly::engine {
namespace {

// Goes from the last byte to the first: 44 AC 00 00 gives 0xac44, or 44100. A range beyond the end
// gives 0.
std::uint64_t LittleEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
    if (offset + count > bytes.size()) return 0;
    std::uint64_t value = 0;
    while (count-- > 0) value = value << 8U | static_cast<unsigned char>(bytes[offset + count]);
    return value;
}

// The first page of the file gives the sample rate, and the last one the number of samples. Zero for another format.
float OggSeconds(std::string_view bytes) {
    // The length is spelled out because the mark contains a zero, where a plain literal would end.
    constexpr std::string_view kPageMark{"OggS\0", 5};
    constexpr std::string_view kHeaderMark = "\x01vorbis";
    // The mark takes 7 bytes, the version 4 and the channel count 1, and then comes the rate.
    constexpr std::size_t kRateOffset = 12;
    constexpr std::size_t kSampleCountOffset = 6;

    const std::size_t header = bytes.find(kHeaderMark);
    if (!bytes.starts_with(kPageMark) || header == std::string_view::npos) return 0;
    const std::uint64_t rate = LittleEndian(bytes, header + kRateOffset, 4);
    const std::uint64_t samples = LittleEndian(bytes, bytes.rfind(kPageMark) + kSampleCountOffset, 8);
    // 441000 samples at a rate of 44100 make 10 seconds.
    return rate == 0 ? 0 : static_cast<float>(samples) / static_cast<float>(rate);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(std::string_view name, std::string bytes) {
    const float seconds = OggSeconds(bytes);
    if (seconds <= 0) return nullptr;
    // Without a slash, npos + 1 wraps to 0 and nothing is removed. "Music/Theme.ogg" ends up as
    // "Theme".
    name.remove_prefix(name.rfind('/') + 1);
    return std::make_shared<AudioClip>(std::string(name.substr(0, name.rfind('.'))), std::move(bytes), seconds);
}

float AudioMixerGroup::Gain() const {
    if (decibels <= kSilentDecibels) return 0;
    // -20 decibels give 0.1, and values above 0 are capped at 1. A silent group anywhere up the
    // chain silences those below it.
    return std::min(std::pow(10.0F, decibels / 20), 1.0F) * (parent ? parent->Gain() : 1);
}

std::shared_ptr<AudioMixer> AudioMixer::Decode(std::string_view /*name*/, std::string bytes) {
    auto mixer = std::make_shared<AudioMixer>();
    mixer->AddGroup(ParseJson(bytes), nullptr);
    return mixer;
}

// Adds the group before its children, which gives the order parents first. Children point to their
// parent, so groups are held by pointer and stay in place while the vector grows.
void AudioMixer::AddGroup(const Json& description, const AudioMixerGroup* parent) {
    AudioMixerGroup& group = *groups.emplace_back(std::make_unique<AudioMixerGroup>());
    group.name = description.at("name").get<std::string>();
    group.path = parent ? parent->path + "/" + group.name : group.name;
    group.volumeParameter = description.value("volume", "");
    group.parent = parent;
    for (const Json& child : description.value("groups", Json::array())) AddGroup(child, &group);
}

std::vector<const AudioMixerGroup*> AudioMixer::FindGroups(std::string_view subPath) const {
    std::vector<const AudioMixerGroup*> found;
    for (const auto& group : groups) {
        if (group->path.find(subPath) != std::string::npos) found.push_back(group.get());
    }
    return found;
}

bool AudioMixer::SetParameter(std::string_view name, float decibels) {
    // Also refuses an empty name, which would otherwise match every group that has no parameter.
    if (!Parameter(name)) return false;
    for (const auto& group : groups) {
        // Several groups may share a parameter, and all of them follow it.
        if (group->volumeParameter == name) group->decibels = decibels;
    }
    return true;
}

std::optional<float> AudioMixer::Parameter(std::string_view name) const {
    const auto found = std::ranges::find(groups, name, &AudioMixerGroup::volumeParameter);
    return name.empty() || found == groups.end() ? std::nullopt : std::optional((*found)->decibels);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Comes first, so that the output lets go of this source before its clip is replaced.
    Stop();
    settings.clip = std::move(clip);
}

void AudioSource::Play() {
    if (!settings.clip || IsDestroyed() || !Owner().ActiveInHierarchy()) return;
    state = State::Playing;
    // Playing again during a clip starts it over.
    position = 0;
    Sound();
    OnClipStarted().Raise(*settings.clip);
}

void AudioSource::Pause() {
    if (state != State::Playing) return;
    state = State::Paused;
    MainAudioOutput().SetPaused(*this, true);
}

void AudioSource::Resume() {
    if (state != State::Paused) return;
    state = State::Playing;
    MainAudioOutput().SetPaused(*this, false);
}

void AudioSource::Stop() {
    // The output hears of a stop only if the source was playing or paused, so repeated calls do
    // nothing.
    if (std::exchange(state, State::Stopped) != State::Stopped) MainAudioOutput().Stop(*this);
}

void AudioSource::OnFrame() {
    if (state != State::Playing) return;
    position += Time().UnscaledDeltaTime();
    if (position >= settings.clip->Length()) {
        // Keeps the overshoot so that a loop does not drift: 10.02 seconds into a 10-second clip
        // becomes 0.02.
        position = std::fmod(position, settings.clip->Length());
        sounding = MainAudioOutput().ReachEnd(*this);
        if (!settings.loop) state = State::Stopped;
    }
    // A loop that began before the device was open joins in late.
    if (settings.loop && !sounding) Sound();
    MainAudioOutput().SetGain(*this, Gain());
}

void AudioSource::OnActiveChanged(bool active) {
    if (!active) Stop();
}

float AudioSource::Gain() const {
    // Full loudness up to a distance of 1, then its inverse: a quarter at 4. With a blend of 0.5
    // that becomes 0.625.
    const float byDistance = 1 / std::max(Owner().WorldPosition().Length(), 1.0F);
    const float spatial = std::lerp(1.0F, byDistance, std::clamp(settings.spatialBlend, 0.0F, 1.0F));
    return spatial * (settings.group ? settings.group->Gain() : 1);
}

// One try for each play, as soon as there is a device.
void AudioSource::Sound() {
    // Remembers whether there was a device for this try; OnFrame tries again for a loop while this
    // is false.
    sounding = MainAudioOutput().IsOpen();
    MainAudioOutput().Play(*this, Gain());
}

}  // namespace tessaly::engine
