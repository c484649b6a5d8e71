/*
 * Feeds small JSON documents to ParseSkeleton and checks what comes out, then plays parsed
 * animations on a Track. The parsing tests read bones, images, skins and curves straight from the
 * returned data, or expect an exception that names the mistake. The playback tests share a fixture
 * that turns each notification of an advance into a word, so that one string comparison checks
 * both what happened and in which order.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/track.h"

namespace tessaly::skeleton {
namespace {

// Copy i takes an even share of a ".." range: turn runs 0, 90, 180, 270, and the key at 1 s runs
// -30, -10, 10, 30. A "~" range is drawn at random for each copy, and the images alternate.
TEST(AnimationFile, ARepeatedSlotSpreadsDrawsAndChooses) {
    const SkeletonData data = ParseSkeleton(R"({
        "slots": [{"name": "p", "repeat": 4, "image": "a.svg|b.svg", "turn": "0..270", "x": "10~20", "delay": "0..0.3"}],
        "animations": {"go": {"keys": {"p.y": [[0, 0], [1, "-30..30"]]}}}})");
    ASSERT_EQ(data.bones.size(), 4U);
    std::set<float> draws;
    for (int i = 0; i < 4; ++i) {
        const Bone& bone = data.bones[i];
        EXPECT_FLOAT_EQ(bone.turn, 90.0F * i);
        EXPECT_EQ(data.images[bone.slot->attachments.at("image")], i % 2 == 0 ? "a.svg" : "b.svg");
        EXPECT_NEAR(bone.setup[kX], 15, 5);
        draws.insert(bone.setup[kX]);
        EXPECT_NEAR(data.animations[0].curves[i].At(1), -30 + 20 * i, 1e-4);
    }
    // A set drops equal values, so a size of 4 shows that the copies did not share one draw.
    EXPECT_EQ(draws.size(), 4U);
    // The last key at 1 s plus the longest delay, 0.3 s. The curves themselves are read without
    // the delay.
    EXPECT_FLOAT_EQ(data.animations[0].duration, 1.3F);
}

// The skin's number fills "{}", and "{00-1}" is that number less one, padded to two digits: skin
// 25 gets gem_24.
TEST(AnimationFile, APatternMakesNumberedSkins) {
    const SkeletonData data =
        ParseSkeleton(R"({"slots": [{"name": "gem"}], "skins": {"{1..25}": {"gem": "{}/gem_{00-1}.svg"}}})");
    ASSERT_EQ(data.skins.size(), 25U);
    EXPECT_EQ(data.images[data.FindSkin("1")->images.at(0)], "1/gem_00.svg");
    EXPECT_EQ(data.images[data.FindSkin("25")->images.at(0)], "25/gem_24.svg");
}

TEST(AnimationFile, AnEasingLeadsIntoItsKeyAndTheEndKeysHold) {
    const SkeletonData data = ParseSkeleton(R"({"bones": [{"name": "b"}],
        "animations": {"a": {"keys": {"b.x": [[1, 0], [2, 100, "InQuad"], [3, 0], [4, 7, "Step"]]}}}})");
    // InQuad squares the progress, so 1.5 s gives 0.5 * 0.5 * 100 = 25. The third key names no
    // easing and runs straight, 50 at half way. Step keeps the old value up to its own key at 4 s.
    const std::pair<float, float> cases[] = {{0, 0}, {1.5F, 25}, {2.5F, 50}, {3.9F, 0}, {4, 7}, {9, 7}};
    for (const auto& [time, x] : cases) EXPECT_FLOAT_EQ(data.animations[0].curves[0].At(time), x) << time;
}

TEST(AnimationFile, AMistakeIsRefusedByName) {
    // Wraps one entry in an otherwise valid document, so that only this entry can be refused.
    const auto keys = [](const std::string& text) {
        return R"({"slots": [{"name": "s"}], "animations": {"a": {"keys": {)" + text + "}}}}";
    };
    const std::pair<std::string, const char*> cases[] = {
        {R"({"slot": []})", "slot"},
        {R"({"slots": [{"name": "s", "bone": "arm"}]})", "arm"},
        {R"({"slots": [{"name": "s"}, {"name": "s"}]})", "second"},
        {R"({"slots": [{"name": "s", "colour": "#fff"}]})", "colour"},
        {R"({"slots": [{"name": "s", "color": "#ffz"}]})", "#ffz"},
        {R"({"slots": [{"name": "s", "repeat": 100000}]})", "repeat"},
        {R"({"slots": [{"name": "s", "x": "1~far"}]})", "1~far"},
        {R"({"slots": [{"x": 1}]})", "name"},
        {R"({"bones": [{"name": "b"}], "skins": {"k": {"b": "a.svg"}}})", "not a slot"},
        {R"({"skins": {"{9..1}": {}}})", "range"},
        {R"({"animations": {"a": {"extends": "later"}}})", "later"},
        {R"({"play": "missing"})", "missing"},
        {keys(R"("t.x": 1)"), "\"t\""},
        {keys(R"("s.wobble": 1)"), "s.wobble"},
        {keys(R"("s.x": [])"), "no keys"},
        {keys(R"("s.x": [0, 1])"), "a key is"},
        {keys(R"("s.x": [[0, 1, "Bouncy"]])"), "Bouncy"},
        {keys(R"("s.attachment": "hat")"), "hat"},
    };
    for (const auto& [text, named] : cases) {
        try {
            (void)ParseSkeleton(text);
            // Does not end the test, so the remaining cases still run. An exception of another
            // type would leave the loop.
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(named), std::string::npos) << error.what();
        }
    }
}

class Tracks : public testing::Test {
protected:
    TrackEntry Entry(const char* name, bool loop = false) { return {data.FindAnimation(name), loop}; }

    // Events by their name, completions as "animation!".
    std::string Advance(float seconds) {
        std::vector<Notification> happened;
        track.Advance(seconds, happened);
        std::string story;
        // A notification without an event is a completion.
        for (const auto& [entry, event] : happened) story += (event ? event->name : entry.AnimationName() + "!") + " ";
        return story;
    }

    // "appear" lists its events out of time order, yet the tests expect "start" first. "still" has
    // neither keys nor a duration.
    SkeletonData data = ParseSkeleton(R"({"animations": {
        "appear": {"duration": 1, "events": {"end": 1, "start": 0}},
        "idle": {"duration": 0.5, "events": {"tick": 0.25}},
        "still": {}}})");
    Track track;
};

TEST_F(Tracks, AQueuedAnimationTakesOverTheRestOfTheFrameAndALoopCompletesEveryRun) {
    track.Add(Entry("appear"));
    track.Add(Entry("idle", true));
    EXPECT_EQ(Advance(0.9F), "start ");
    EXPECT_FALSE(track.IsComplete());
    // Ending "appear" takes 0.1 s, which leaves 1.1 s for "idle": two runs of 0.5 s and 0.1 s of a
    // third.
    EXPECT_EQ(Advance(1.2F), "end appear! tick idle! tick idle! ");
    EXPECT_NEAR(track.Time(), 0.1, 1e-4);

    track.Add(Entry("appear"));
    // The loop finishes its run before it gives way: 0.4 s to its end, then 0.1 s of "appear".
    EXPECT_EQ(Advance(0.5F), "tick idle! start ");
}

TEST_F(Tracks, AnEndedAnimationRestsAndSettingOneDropsTheQueue) {
    track.Add(Entry("appear"));
    track.Add(Entry("appear"));
    track.Set(Entry("idle"));
    EXPECT_EQ(Advance(5), "tick idle! ");
    EXPECT_EQ(Advance(5), "");
    EXPECT_TRUE(track.IsComplete());

    track.Add(Entry("still", true));
    // A loop without length completes once in an advance, not endlessly.
    EXPECT_EQ(Advance(5), "still! ");
}

}  // namespace
}  // namespace tessaly::skeleton
