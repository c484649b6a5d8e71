/*
 * Plays music and sounds through the audio manager and observes the result from outside: the
 * sources in the world that are playing, and the parameters of the mixer. Sounds are addressed by
 * the id that PlaySound() returns, and their players are reused, so the tests also check what a
 * stale id does. Time passes by stepped frames.
 */
#include "platform/engine/audio.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "framework/audio/audio_manager.h"
#include "framework/audio/pooled_audio_manager.h"
#include "platform/engine/asset_source.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "support/framework_fixture.h"

namespace tessaly {
namespace {

class Audio : public FrameworkFixture {
protected:
    static IAudioManager& Manager() { return System<IAudioManager>(); }

    // Reads the mixer through the resources, so it depends on getting the same object that the
    // manager sets. An unknown parameter throws from value().
    static float Level(std::string_view parameter) {
        return engine::Resources().Load<engine::AudioMixer>("Audio/Mixer/AudioMixer")->Parameter(parameter).value();
    }

    // "<group>:<clip>" for each source that is playing.
    static std::string Playing() {
        // Each entry ends in a space, which the expected strings must include.
        std::string text;
        for (const auto* source : engine::MainWorld().FindComponents<engine::AudioSource>()) {
            if (source->IsPlaying()) text += source->Group()->Name() + ":" + source->Clip()->Name() + " ";
        }
        return text;
    }

    // How often something starts to play, or is playing at first, within that time.
    int CountPlays(int frames) {
        int plays = 0;
        // Compares each frame with the one before: playing, playing, silent, playing gives 2.
        // Repeats without a silent frame between them would count as one.
        for (bool wasPlaying = false; frames > 0; --frames, Step()) {
            const bool playing = !Playing().empty();
            plays += playing && !wasPlaying;
            wasPlaying = playing;
        }
        return plays;
    }

    const std::shared_ptr<engine::AudioClip> beep = std::make_shared<engine::AudioClip>("beep", "", 0.125F);
};

TEST_F(Audio, SwitchesAndVolumesSetTheMixerAndAreRemembered) {
    EXPECT_TRUE(Manager().MusicOn() && Manager().SoundOn());
    EXPECT_EQ(Level("MusicVolume"), 0);
    // The volume is clamped to 0..1 for the mixer and mapped in a straight line to -80..0: 0.25 *
    // 80 - 80 = -60. MusicVolume() still returns the value as it was set, even 1.5 or -1.
    for (const auto& [volume, decibels] : {std::pair{0.25F, -60.0F}, {1.5F, 0.0F}, {-1.0F, -80.0F}}) {
        Manager().SetMusicVolume(volume);
        EXPECT_EQ(Manager().MusicVolume(), volume);
        EXPECT_EQ(Level("MusicVolume"), decibels);
    }
    Manager().SetMusicOn(false);
    Manager().SetMusicVolume(0.5F);
    Manager().SetSoundVolume(0.75F);
    // While music is off the mixer stays at -80. The new volume of 0.5 is kept and takes effect as
    // -40 once music is on again, even after a reboot.
    EXPECT_EQ(Level("MusicVolume"), -80);

    Reboot();
    EXPECT_EQ(Level("MusicVolume"), -80);
    EXPECT_EQ(Level("SoundVolume"), -20);
    Manager().SetMusicOn(true);
    EXPECT_EQ(Level("MusicVolume"), -40);
}

// Each music replaces the one before, so "bgm" ends "beep", but a missing clip leaves the current
// music playing.
TEST_F(Audio, PlaysShippedClipsByNameAndOneMusicAtATime) {
    EXPECT_EQ(Manager().PlaySound("missing.ogg"), IAudioManager::kNoSound);
    Manager().PlaySound("click.ogg");
    Manager().PlayMusic(beep);
    Manager().PlayMusic("bgm.ogg");
    Manager().PlayMusic("missing.ogg");
    EXPECT_EQ(Playing(), "Sound:click Music:bgm ");

    Manager().PauseMusic();
    // Time passes while paused, so that music that ran on unheard would show.
    StepSeconds(2);
    EXPECT_EQ(Playing(), "");
    Manager().ResumeMusic();
    EXPECT_EQ(Playing(), "Music:bgm ");
    Manager().StopMusic();
    EXPECT_EQ(Playing(), "");
}

TEST_F(Audio, ASoundPlaysItsTimesAndItsPlayerIsReused) {
    const int id = Manager().PlaySound(beep, {.times = 3});
    EXPECT_EQ(CountPlays(90), 3);
    // Zero times still plays once. The equal id shows that the finished sound's player was taken
    // again.
    EXPECT_EQ(Manager().PlaySound(beep, {.times = 0}), id);
    EXPECT_EQ(CountPlays(30), 1);

    EXPECT_EQ(Manager().PlaySound(beep, {.loop = true}), id);
    Step(60);
    EXPECT_EQ(Playing(), "Sound:beep ");
    Manager().Stop(id);
    // A second Stop() must change nothing. Were the player handed back twice, the two sounds
    // started below could end up with the same id.
    Manager().Stop(id);
    EXPECT_EQ(Playing(), "");
    EXPECT_NE(Manager().PlaySound(beep), Manager().PlaySound(beep));
}

// Pausing uses up none of the plays: both are still due after the 60 silent frames.
TEST_F(Audio, APausedSoundWaitsToBeResumed) {
    const int id = Manager().PlaySound(beep, {.times = 2});
    Manager().Pause(id);
    EXPECT_EQ(CountPlays(60), 0);
    Manager().Resume(id);
    EXPECT_EQ(CountPlays(60), 2);
}

TEST_F(Audio, ASoundEndsWithTheObjectThatItIsAttachedTo) {
    engine::SceneObject& parent = engine::MainWorld().Create("parent");
    const int id = Manager().PlaySound(beep, {.parent = &parent, .loop = true});
    EXPECT_EQ(parent.ChildCount(), 1);
    parent.Destroy();
    Step();
    // The player went with its parent, so this id is stale. Pausing it must do no harm, and later
    // sounds must still find a player.
    Manager().Pause(id);
    Step(12);
    EXPECT_EQ(Playing(), "");
    EXPECT_NE(Manager().PlaySound(beep), IAudioManager::kNoSound);
}

TEST_F(Audio, WithoutItsMixerItKeepsTheSwitchesAndPlaysNothing) {
    // Shows that the player loads with the usual assets, so the null further down comes from the
    // empty folder.
    EXPECT_NE(System<AudioManager>().LoadAudioPlayer(), nullptr);
    options.assetDir = dataDir / "empty";
    Reboot();
    // Initialization fails, but the manager stays registered and goes on keeping its switches.
    EXPECT_EQ(log.Count("AudioManager initialize error"), 1);
    EXPECT_EQ(System<AudioManager>().LoadAudioPlayer(), nullptr);
    EXPECT_EQ(Manager().PlaySound(beep), IAudioManager::kNoSound);
    Manager().SetMusicOn(false);
    EXPECT_TRUE(Manager().SoundOn() && !Manager().MusicOn());
}

}  // namespace
}  // namespace tessaly
