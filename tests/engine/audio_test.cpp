/*
 * Tests sound playback through an Engine, from loading clips out of a bundle to the buffers that
 * SDL_mixer hands to the device. The helpers use the current engine and its main world, so each
 * test makes its Engine first. Timing tests advance playback by stepping the engine, while the
 * device test waits in real time for a callback to count buffers.
 */
#include "platform/engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string_view>
#include <thread>

#include "platform/engine/asset_source.h"
#include "platform/engine/audio_output.h"
#include "platform/engine/bundle.h"
#include "platform/engine/engine.h"
#include "platform/engine/world.h"
#include "support/temp_dir.h"

namespace tessaly::engine {
namespace {

std::shared_ptr<Bundle> Clips() {
    return Bundle::Open(Engine::Current().StreamingAssetsPath() + "/Android/Assets/audio/clip");
}

AudioSource& SourceOf(std::string_view clip) {
    auto& source = MainWorld().Create("Source").AddComponent<AudioSource>();
    // This bundle handle ends with the statement, so the source's clip has to stay usable without
    // it.
    source.SetClip(Clips()->Load<AudioClip>(clip));
    return source;
}

// The limit only ends a test that has failed.
template <class Condition>
bool Eventually(Condition condition) {
    // 6000 waits of 10 ms give up after about a minute. The condition runs many times and once
    // more for the result, so it must bear repeating.
    for (int i = 0; i < 6000 && !condition(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return condition();
}

TEST(Audio, EverySoundThatTheGamePlaysIsShipped) {
    const Engine engine;
    for (const std::string name : {"alipay", "caishen", "cash1", "cash2", "click", "excellent", "fruit_fall_1", "good",
                                   "great", "guide", "money", "redpackage_fly", "unbelievable", "wxCash"}) {
        const auto clip = Clips()->Load<AudioClip>(name + ".ogg");
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->Name(), name);
        EXPECT_LT(clip->Length(), 3) << name;
    }
    EXPECT_FLOAT_EQ(Clips()->Load<AudioClip>("bgm.ogg")->Length(), 48);
}

TEST(Audio, ASourceKeepsTimeWithoutADevice) {
    Engine engine;
    AudioSource& source = SourceOf("guide");
    const float length = source.Clip()->Length();
    source.Play();
    engine.StepSeconds(length * 0.6);
    source.Pause();
    // Paused time must not count: 0.6 + 1 lengths would have ended the clip, yet it still plays
    // after Resume. The next 0.6 brings the played time to 1.2 lengths, past the end.
    engine.StepSeconds(length);
    source.Resume();
    EXPECT_TRUE(source.IsPlaying());
    engine.StepSeconds(length * 0.6);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    engine.StepSeconds(length * 3);
    EXPECT_TRUE(source.IsPlaying());
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(Audio, EachMixerParameterTurnsItsOwnGroup) {
    const Engine engine;
    const auto mixer = Resources().Load<AudioMixer>("Audio/Mixer/AudioMixer");
    const auto groups = mixer->FindGroups("Master");
    ASSERT_EQ(groups.size(), 3U);
    EXPECT_TRUE(mixer->SetParameter("SoundVolume", -20));
    EXPECT_TRUE(mixer->SetParameter("MusicVolume", -80));
    EXPECT_FALSE(mixer->SetParameter("", -6));
    EXPECT_FLOAT_EQ(groups[0]->Gain(), 1);
    // The volumes are decibels: -20 gives 10^(-20/20) = 0.1. By the same formula -80 would give
    // 0.0001, but the test wants exactly 0, so that level has to mean silence.
    EXPECT_FLOAT_EQ(groups[1]->Gain(), 0.1F);
    EXPECT_FLOAT_EQ(groups[2]->Gain(), 0);
}

// Listens to what the mixer hands to the device.
class Listener {
public:
    // SDL_mixer has a single post-mix hook, so only one Listener can hear at a time.
    Listener() { Mix_SetPostMix(&Listener::Hear, this); }
    ~Listener() { Mix_SetPostMix(nullptr, nullptr); }

    [[nodiscard]] bool HearsSound() {
        const int before = loudBuffers;
        // Asks for two more loud buffers, since one may already have been in the making when the
        // count was read: from 5, it waits for 7.
        return Eventually([&] { return loudBuffers > before + 1; });
    }
    // Over a fixed number of buffers, so that a loop which goes on is caught.
    [[nodiscard]] bool HearsSilence() {
        // Lets buffers mixed before the latest change pass. If buffers stop coming, the later wait
        // fails, so a stalled device does not count as silence.
        AwaitBuffers(2);
        const int before = loudBuffers;
        return AwaitBuffers(8) && loudBuffers == before;
    }

private:
    static void Hear(void* self, Uint8* samples, int size) {
        auto& listener = *static_cast<Listener*>(self);
        listener.loudBuffers += std::any_of(samples, samples + size, [](Uint8 byte) { return byte != 0; });
        // Counted after the loud one, so a thread that sees this total also sees whether its
        // buffers were loud.
        ++listener.buffers;
    }
    bool AwaitBuffers(int count) {
        const int end = buffers + count;
        return Eventually([&] { return buffers >= end; });
    }

    // The audio thread writes these counts while the test's thread reads them.
    std::atomic<int> buffers = 0;
    std::atomic<int> loudBuffers = 0;
};

TEST(Audio, ShortAndStreamedClipsReachTheDeviceUnlessMutedOrPaused) {
    // SDL reads driver hints when it starts, so they come before the Engine. The override priority
    // beats environment variables.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const TempDir data;
    Engine engine({.mode = DisplayMode::Window, .dataDir = data.Path()});
    ASSERT_TRUE(Eventually([] { return MainAudioOutput().IsOpen(); }));
    const auto mixer = Resources().Load<AudioMixer>("Audio/Mixer/AudioMixer");
    // Declared after the engine, so it is destroyed first and its hook is gone before the engine
    // shuts down.
    Listener listener;

    for (const char* clip : {"guide", "bgm"}) {
        SCOPED_TRACE(clip);
        AudioSource& source = SourceOf(clip);
        source.SetGroup(mixer->FindGroups("Music").front());
        // Looping keeps a short clip from ending by itself and passing for a muted or paused one.
        source.SetLoop(true);
        source.Play();
        EXPECT_TRUE(listener.HearsSound());

        mixer->SetParameter("MusicVolume", -80);
        engine.Step();
        EXPECT_TRUE(listener.HearsSilence());
        // Full volume returns before the pause, so the silence that follows can come only from
        // pausing.
        mixer->SetParameter("MusicVolume", 0);
        engine.Step();
        engine.SetPaused(true);
        EXPECT_TRUE(listener.HearsSilence());
        engine.SetPaused(false);
        EXPECT_TRUE(listener.HearsSound());
        source.Stop();
        EXPECT_TRUE(listener.HearsSilence());
    }
}

}  // namespace
}  // namespace tessaly::engine
