/*
 * Checks how settings and stored values get from memory to the save files and back. A case plants
 * a file with BootWith or changes values in place, restarts or stops the program, and then
 * compares three things: what the store returns, what the log holds and what lies on disk. The
 * save files hold Base64 over JSON text, so contents are encoded before planting and decoded by
 * JsonIn before comparing. Log counts build up across a Reboot unless a case clears them, and
 * several checks depend on that.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/data/app_setting.h"
#include "framework/data/data_key.h"
#include "framework/data/data_manager.h"
#include "platform/base/file.h"
#include "platform/base/record.h"
#include "platform/crypto/crypto.h"
#include "support/framework_fixture.h"

namespace tessaly {
namespace {

// Accepts whatever its members can be read from. A fresh one has coins 0 and no notes, so a coins
// value other than 0 shows that stored or changed data was found.
struct Purse {
    int coins = 0;
    std::map<int, std::string> notes;
    void Fields(RecordIo& io) { io("coins", coins)("notes", notes); }
};

// Reads well, and still cannot stand unless its halves add up.
struct Split {
    int left = 0;
    int right = 0;
    int whole = 0;
    void Fields(RecordIo& io) {
        io("left", left)("right", right)("whole", whole);
        // Checked on reading alone, once the three members are filled in. With 1, 1 and 3 the sum
        // is 2, so the reason is noted and the whole value goes back to zeros; keeping the halves
        // would leave a value that breaks its own rule.
        if (io.Reading() && left + right != whole) {
            TolerantReading::NoteRefusal("the halves do not add up");
            *this = {};
        }
    }
};

constexpr DataKey<Purse> kPurse{"Purse"};
constexpr DataKey<Purse> kOther{"Other"};
constexpr DataKey<Purse> kEmpty{"Empty"};
constexpr DataKey<Purse> kPeeked{"peeked"};
constexpr DataKey<Split> kSplit{"Split"};
constexpr DataKey<int> kCount{"Count"};
// Names that a case gives two types.
constexpr DataKey<Purse> kPurseC{"c"};
constexpr DataKey<int> kNumberC{"c"};
constexpr DataKey<Purse> kPurseKey{"key"};
constexpr DataKey<int> kNumberKey{"key"};
constexpr DataKey<Purse> kPursePath{"path"};
constexpr DataKey<int> kNumberPath{"path"};

// Turns a LoadData call that would not compile into false, so that a refusal can be asserted. A
// key carries the type of its value: a Purse key reads as Purse and not as int, and a bare name
// without a type is not accepted.
template <class Wanted, class Key>
concept ReadsAs = requires(IDataManager& store, Key key) {
    store.LoadData<Wanted>(key);
};
static_assert(ReadsAs<Purse, DataKey<Purse>> && !ReadsAs<int, DataKey<Purse>> && !ReadsAs<Purse, std::string_view>);

class Data : public FrameworkFixture {
public:
    // Has to be public: a case is a class derived from this one, and C++ does not let it form
    // &Data::Watch on a protected member.
    void Watch(const Purse& purse) { seen.push_back(purse.coins); }

protected:
    static IDataManager& Store() { return System<IDataManager>(); }
    static AppSetting& Settings() { return System<AppSetting>(); }
    static std::string JsonIn(const std::string& path) { return crypto::Base64Decode(ReadFile(path)); }

    void BootWith(const std::string& path, std::string_view content) {
        // The stop comes first because a shutdown writes the store's values to disk and could
        // overwrite the planted content. The log is cleared after it, so that a case counts what
        // the new start reports.
        Shutdown();
        WriteFile(path, content);
        log.Clear();
        Boot();
    }

    // Both paths are built from dataDir when the fixture is made, so a case that later changes
    // options.dataDir does not move them.
    const std::string settingsFile = dataDir / "Save/GameSetting.bytes";
    const std::string dataFile = dataDir / "Save/LocalData/GameData.bytes";
    std::vector<int> seen;
};

TEST_F(Data, SettingsStartFromTheDefaultsAndAreWrittenAtAPause) {
    SettingField field;
    ASSERT_TRUE(Settings().TryGetSetting("UIWidth", field));
    EXPECT_EQ(field.IntValue, 720);
    EXPECT_FALSE(Settings().TryGetSetting("Mine", field));
    // Three types under one name fill separate fields of the same setting and do not replace each
    // other: the saved record has 3, 0.5 and true side by side, with a null string. None of these
    // calls creates the file, which is there after the restart.
    Settings().SetSetting("Mine", true);
    Settings().SetSetting("Mine", 0.5F);
    Settings().SetSetting("Mine", 3);
    Settings().SetSetting("Text", "yes");
    EXPECT_FALSE(FileExists(settingsFile));

    Reboot();
    EXPECT_NE(
        JsonIn(settingsFile).find(R"("Mine":{"IntValue":3,"FloatValue":0.5,"BoolValue":true,"StringValue":null})"),
        std::string::npos);
    ASSERT_TRUE(Settings().TryGetSetting("Text", field));
    EXPECT_EQ(field.StringValue, "yes");
}

TEST_F(Data, UnreadableDefaultsLeaveTheSettingsEmpty) {
    options.assetDir = dataDir / "assets";
    // The save directory is swapped for an empty one, so the planted defaults are the source of
    // settings for this start.
    const TempDir fresh;
    options.dataDir = fresh.Path();
    BootWith(dataDir / "assets/resources/Setting/GameSetting.txt", "{not Base64}");
    EXPECT_EQ(log.Count("GameSetting Data Deserialize Failed , Message "), 1);
    EXPECT_FALSE(Settings().GetAllSetting().contains("UIWidth"));
    // fresh goes out of scope at the end of this body, ahead of the fixture's own teardown, so the
    // program that works in its directory is stopped here.
    Shutdown();
}

TEST_F(Data, ADamagedSaveIsOneLogLineAndIsKept) {
    const std::string whole = crypto::Base64Encode(R"({"Purse":{"coins":5}})");
    // Damage at different depths. Twelve characters of Base64 decode cleanly to nine bytes, the
    // cut-off JSON {"Purse": and so fail in the parser, while thirteen are no whole number of
    // four-character groups. The last two are valid JSON, but not an object.
    const std::string damages[] = {"",
                                   "\xff garbage",
                                   whole.substr(0, 12),
                                   whole.substr(0, 13),
                                   crypto::Base64Encode("null"),
                                   crypto::Base64Encode("[1]")};
    for (const std::string& path : {settingsFile, dataFile}) {
        for (const std::string& damage : damages) {
            SCOPED_TRACE(fmt::format("{}: {}", path, damage));
            BootWith(path, damage);
            ASSERT_EQ(log.Errors().size(), 1U);
            EXPECT_TRUE(log.Errors()[0].starts_with("加载错误 , 消息 : "));
            EXPECT_TRUE(log.Errors()[0].ends_with(path + ".corrupt"));
            EXPECT_EQ(Store().LoadData(kPurse).coins, 0);

            // The log is not cleared here, so a size that is still 1 means that the second start
            // found nothing more to complain about.
            Reboot();
            EXPECT_EQ(log.Errors().size(), 1U);
            EXPECT_EQ(ReadFile(path + ".corrupt"), damage);
        }
        // The latest damage is kept under .corrupt. The second of the six is still found under
        // .corrupt.2 after four more, so later damage has not overwritten that copy.
        EXPECT_EQ(ReadFile(path + ".corrupt.2"), damages[1]);
    }
}

TEST_F(Data, ARefusedValueKeepsItsGoodMembersAndACopyOfTheFile) {
    // Four ways to go wrong: one bad member beside a good one, an array where an object belongs, a
    // value that parses but fails its own check (1 + 1 is not 3), and a null.
    const std::string stored = crypto::Base64Encode(R"({"Purse":{"coins":"many","notes":{"1":"one"}},"Other":[5],)"
                                                    R"("Split":{"left":1,"right":1,"whole":3},"Empty":null})");
    BootWith(dataFile, stored);
    EXPECT_EQ(Store().LoadData(kPurse).coins, 0);
    EXPECT_EQ(Store().LoadData(kPurse).notes, (std::map<int, std::string>{{1, "one"}}));
    EXPECT_EQ(Store().LoadData(kOther).coins, 0);
    EXPECT_EQ(Store().LoadData(kSplit).whole, 0);
    // The refused value has been replaced by a default in memory, so a second load returns that
    // and adds no error. That is why three errors are expected below after five loads.
    EXPECT_EQ(Store().LoadData(kSplit).whole, 0) << "refused once";
    ASSERT_EQ(log.Errors().size(), 3U);
    for (const std::string& line : log.Errors()) {
        EXPECT_TRUE(line.starts_with("解析数据失败,数据类型 : ")) << line;
        EXPECT_TRUE(line.ends_with(" , 损坏的文件已保留为 " + dataFile + ".corrupt")) << line;
    }
    EXPECT_EQ(log.Count("已重置 coins: expected a number, found string"), 1);
    EXPECT_EQ(log.Count("已重置 the halves do not add up"), 1);
    EXPECT_EQ(ReadFile(dataFile + ".corrupt"), stored);
    EXPECT_EQ(ReadFile(dataFile), stored) << "the good values stay in place until the next save";

    log.Clear();
    Reboot();
    EXPECT_EQ(Store().LoadData(kPurse).notes.at(1), "one");
    // Empty was not loaded before the restart, so its null went through the save untouched and is
    // met here for the first time. It is logged, but it brings no further copy of the file.
    EXPECT_EQ(Store().LoadData(kEmpty).coins, 0);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"解析数据失败,数据类型 : Purse , value : null"})
        << "a null loses nothing";
    EXPECT_EQ(ReadFile(dataFile + ".corrupt"), stored);
    EXPECT_FALSE(FileExists(dataFile + ".corrupt.1"));
}

TEST_F(Data, ASettingWithABadMemberKeepsTheRestAndACopyOfTheFile) {
    const std::string stored =
        crypto::Base64Encode(R"({"Mine":{"IntValue":"many","BoolValue":true},"Other":{"IntValue":3}})");
    BootWith(settingsFile, stored);
    SettingField field;
    // The damage stays within one member: IntValue falls back to 0, while BoolValue beside it and
    // the setting Other are read as stored.
    ASSERT_TRUE(Settings().TryGetSetting("Mine", field));
    EXPECT_EQ(field.IntValue, 0);
    EXPECT_TRUE(field.BoolValue);
    ASSERT_TRUE(Settings().TryGetSetting("Other", field));
    EXPECT_EQ(field.IntValue, 3);
    ASSERT_EQ(log.Errors().size(), 1U);
    EXPECT_TRUE(
        log.Errors()[0].starts_with("加载错误 , 消息 : 已重置 Mine: IntValue: expected a number, found string"));
    EXPECT_TRUE(log.Errors()[0].ends_with(settingsFile + ".corrupt"));
    EXPECT_EQ(ReadFile(settingsFile + ".corrupt"), stored);
}

TEST_F(Data, PersistedValuesAreChangedInPlaceAndSurviveARestart) {
    // With false the result is a pointer, null when nothing is stored. Without it the result is a
    // reference, and a missing value is created from its defaults.
    EXPECT_EQ(Store().LoadData(kPurse, false), nullptr);
    Purse& purse = Store().LoadData(kPurse);
    // Saves into the object that purse already refers to. The note added through the old reference
    // in the next line reaches the file together with coins 1, which would fail if SaveData put a
    // new object in its place.
    Store().SaveData(kPurse, Purse{.coins = 1});
    purse.notes[7] = "seven";
    Store().SaveData(kCount, 3);
    Engine().SetPaused(true);
    purse.coins = 2;  // After the pause, so too late.

    Reboot();
    EXPECT_EQ(JsonIn(dataFile), R"({"Count":3,"Purse":{"coins":1,"notes":{"7":"seven"}}})");
    // One object stands behind a key, so references taken at different times see the same changes.
    EXPECT_EQ(&Store().LoadData(kPurse), &Store().LoadData(kPurse));
    EXPECT_EQ(Store().LoadData(kPurse).notes.at(7), "seven");
    EXPECT_EQ(Store().LoadData(kCount), 3);
}

// A save that is written in the background holds the values as they were when it was asked for, whatever changes
// before it has been written.
TEST_F(Data, ASaveInTheBackgroundHoldsTheValuesOfItsCall) {
    Purse& purse = Store().LoadData(kPurse);
    purse.coins = 1;
    purse.notes[1] = "one";
    std::vector<bool> answers;
    Store().SaveLocalDataThen([&](bool written) { answers.push_back(written); });
    // Changes the same object 198 times while the write may still be under way. Had the save read
    // the live value, the file could show a later coins or a note beyond the first.
    for (int coins = 2; coins < 200; ++coins) {
        purse.coins = coins;
        purse.notes[coins] = "more";
    }
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(JsonIn(dataFile), R"({"Purse":{"coins":1,"notes":{"1":"one"}}})");
}

TEST_F(Data, OnlyAValueThatIsAskedForAsAnotherTypeIsReplaced) {
    BootWith(dataFile, crypto::Base64Encode(R"({"a":[1],"b":5,"c":null,"peeked":[2],"unread":{"z":1.5,"a":[null]}})"));
    // None of the three stored values is an object, so each load gives a fresh Purse, and adding 9
    // to its 0 marks the replacement in the file.
    for (const DataKey<Purse> key : {DataKey<Purse>{"a"}, DataKey<Purse>{"b"}, kPurseC})
        Store().LoadData(key).coins += 9;
    // A look with false that cannot read the value returns null and replaces nothing: [2] is still
    // in the file at the end.
    EXPECT_EQ(Store().LoadData(kPeeked, false), nullptr);
    // c holds a Purse with 9 coins by now. Asking for it as an int discards that and leaves the
    // int default 0, which is what gets saved.
    EXPECT_EQ(Store().LoadData(kNumberC), 0);
    EXPECT_EQ(log.Count("解析数据失败,数据类型 : Purse\nMessage : "), 2);
    EXPECT_EQ(log.Count("解析数据失败,数据类型 : Purse , value : "), 2);
    EXPECT_EQ(log.Count("解析数据失败,数据类型 : int , value : Purse"), 1);

    Shutdown();
    // A value that no case line asked for is written back as it was, with z still ahead of a and
    // the null kept.
    EXPECT_EQ(JsonIn(dataFile), R"({"a":{"coins":9,"notes":{}},"b":{"coins":9,"notes":{}},"c":0,)"
                                R"("peeked":[2],"unread":{"z":1.5,"a":[null]}})");
}

TEST_F(Data, RuntimeValuesKeepTheirTypeAndEndWithTheRun) {
    Store().GetRuntimeData(kPurseKey).coins = 4;
    EXPECT_EQ(Store().GetRuntimeData(kPurseKey).coins, 4);
    // Both keys have the name "key". Reading under another type than the held one throws, while
    // setting replaces the value and its type together.
    EXPECT_THROW((void)Store().GetRuntimeData(kNumberKey), std::logic_error);
    Store().SetRuntimeData(kNumberKey, 5);
    EXPECT_EQ(Store().GetRuntimeData(kNumberKey), 5);
    Reboot();
    EXPECT_EQ(Store().GetRuntimeData(kNumberKey, false), nullptr);
}

TEST_F(Data, ObserversHearOfEachNewObjectAfterThePreprocessor) {
    EXPECT_EQ(Store().GetObserverData(kPursePath), nullptr);
    Store().Subscribe(kPursePath, {this, &Data::Watch});
    // Subscribing the same object and method twice counts once, or seen would hold four entries
    // instead of two.
    Store().Subscribe(kPursePath, {this, &Data::Watch});
    Store().SetPreProcessing(kPursePath, [](Purse& purse) { purse.coins += 10; });
    // An empty function does not remove the preprocessor set before it: the observers below still
    // see 0 + 10.
    Store().SetPreProcessing(kPursePath, {});

    const auto purse = std::make_shared<Purse>();
    // The first object is raised to 10 and reported. Setting the same object again reports
    // nothing, and a new one is reported with 10 as well. The last call comes after Unsubscribe,
    // so seen stays at two entries.
    Store().SetObserverData(kPursePath, purse);
    Store().SetObserverData(kPursePath, purse);
    Store().SetObserverData(kPursePath, std::make_shared<Purse>());
    Store().Unsubscribe(kPursePath, {this, &Data::Watch});
    Store().SetObserverData(kPursePath, purse);
    EXPECT_EQ(seen, (std::vector{10, 10}));

    // The path already belongs to Purse, so the int is refused with a log line and the earlier
    // object stays in place.
    Store().SetObserverData(kNumberPath, std::make_shared<int>(1));
    EXPECT_EQ(Store().GetObserverData(kPursePath), purse);
    EXPECT_EQ(log.Count("GetRxData Failed, MessageType：path,Convert Data Type：int , Already exists Type：Purse"), 1);
}

}  // namespace
}  // namespace tessaly
