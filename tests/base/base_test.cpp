/*
 * Checks the building blocks under platform/base: delegates and events, lifetimes, ports, JSON
 * records, text conversion and files. The record tests share one path: FromJsonText fills a type
 * through its Fields, and ToJsonText walks the same Fields to write it, so a single listing of
 * members governs both directions. Reading is strict and throws JsonError, unless a
 * TolerantReading is alive on the same thread; then a bad member keeps its default and a fault is
 * noted. A test that makes a TolerantReading therefore does its strict checks before that line.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/base/delegate.h"
#include "platform/base/file.h"
#include "platform/base/json.h"
#include "platform/base/lifetime.h"
#include "platform/base/port.h"
#include "platform/base/record.h"
#include "platform/base/text.h"
#include "platform/base/type_name.h"
#include "support/temp_dir.h"

namespace tessaly {
namespace {

using Strings = std::vector<std::string>;

// Add and Subtract have the same signature, so that two delegates to one object differ in nothing
// but the member they call. The type also stands behind Port<Counter> in the port tests.
struct Counter {
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }
    int total = 0;
};

// Checked at compile time. The name comes without the namespaces around it, and the port tests
// rely on this bare form when they look for "Counter".
static_assert(TypeName<Counter>() == "Counter");

TEST(Delegate, IsEqualForTheSameMemberOfTheSameObject) {
    using Handler = Delegate<void(int)>;
    Counter a, b;
    EXPECT_EQ(Handler(&a, &Counter::Add), Handler(&a, &Counter::Add));
    // Both counters hold the same total, so the difference rests on the address of the object and
    // not on its value.
    EXPECT_NE(Handler(&a, &Counter::Add), Handler(&b, &Counter::Add));
    EXPECT_NE(Handler(&a, &Counter::Add), Handler(&a, &Counter::Subtract));
}

TEST(Event, RaisesTheListAsItStoodWhenTheRaisingBegan) {
    Event<int> event;
    Counter counter;
    // This handler removes the other one in the middle of a raising. The first Raise still reaches
    // Add, which makes the total 2; the second finds it gone, so 5 is not added. Remove is given a
    // newly built delegate and has to find its target by equality.
    event.Add([&](int) { event.Remove({&counter, &Counter::Add}); });
    event.Add({&counter, &Counter::Add});
    event.Raise(2);
    event.Raise(5);
    EXPECT_EQ(counter.total, 2);
}

TEST(Lifetime, EndsItsCallbacksWhenRenewedOrDestroyed) {
    int total = 0;
    // Held by pointer so that the lifetime can end in mid-test while the guarded callbacks live on
    // and are called again.
    auto lifetime = std::make_unique<Lifetime>();
    const auto add = [&](int amount) { total += amount; };
    const std::function<void(int)> first = lifetime->Guard(add);
    first(1);
    lifetime->Renew();
    // Guarded after the renewal, so it belongs to the new span. first(10) adds nothing,
    // second(100) counts, and second(1000) comes after the reset and is dropped: 1 + 100 = 101.
    const Delegate<void(int)> second = lifetime->Guard(add);
    first(10);
    second(100);
    lifetime.reset();
    second(1000);
    EXPECT_EQ(total, 101);
}

TEST(Port, IsServedOnlyWhileThePlugLives) {
    Counter counter;
    {
        const Port<Counter>::Plug plug(counter);
        EXPECT_EQ(&Port<Counter>::Get(), &counter);
    }
    // The counter itself is still alive here, so the throw comes from the end of the plug and not
    // from the end of the object.
    EXPECT_THROW((void)Port<Counter>::Get(), std::logic_error);
}

TEST(Port, TheNewestPlugServesAndEachIsCounted) {
    // Finds the port by name. The -1 tells a port that is not listed at all from one that is
    // listed with 0 plugs.
    const auto plugsOfCounter = [] {
        for (const PortUse& port : PortsInUse()) {
            if (port.name == "Counter") return port.plugs;
        }
        return -1;
    };
    // Listed with no plug, since this program calls its Get.
    EXPECT_EQ(plugsOfCounter(), 0);
    Counter older, newer;
    const Port<Counter>::Plug olderPlug(older);
    {
        // Plugs nest: the newer one hides the older while it lives, and its end brings the older
        // back. Both are counted meanwhile, so the count reads 2 here and 1 after the scope.
        const Port<Counter>::Plug newerPlug(newer);
        EXPECT_EQ(&Port<Counter>::Get(), &newer);
        EXPECT_EQ(plugsOfCounter(), 2);
    }
    EXPECT_EQ(&Port<Counter>::Get(), &older);
    EXPECT_EQ(plugsOfCounter(), 1);
}

TEST(PortDeathTest, UndoingAPlugWhileANewerOneServesEndsTheProgram) {
    const auto undoTheOlderFirst = [] {
        Counter older;
        Counter newer;
        // Held by pointer so that it can be undone before newerPlug, against the order in which
        // the scope would end them.
        auto olderPlug = std::make_unique<Port<Counter>::Plug>(older);
        const Port<Counter>::Plug newerPlug(newer);
        olderPlug.reset();
    };
    // The lambda runs in a child process, so its end does not take the test program down; the text
    // is matched against what the child writes to stderr.
    EXPECT_DEATH(undoTheOlderFirst(), "a plug of Counter was undone while a newer one still served it");
}

// Travels as its number: Rare is the 1 in the text of WritesWhatItReads.
enum class Kind { Plain, Rare };

// Gathers members of many shapes for the record tests. count starts at 7 and not at 0, so that a
// member left at its default can be told from one that was read as zero.
struct Sample {
    int count = 7;
    float amount = 0;
    bool open = false;
    std::string name;
    Kind kind = Kind::Plain;
    std::map<int, std::vector<bool>> flags;
    std::array<std::optional<int>, 2> pair;
    std::shared_ptr<Sample> next;
    RawJson extra;

    // The order of these calls is the order of the members in the written text. WritesWhatItReads
    // compares that text character by character, so moving an entry breaks it.
    void Fields(RecordIo& io) {
        io("count", count)("amount", amount)("open", open)("name", name)("kind", kind)("flags", flags)("pair", pair);
        io("next", next)("extra", extra);
    }
};

TEST(Record, WritesWhatItReads) {
    // amount is a float, yet 0.1 has to come back as 0.1 and not with the extra digits of its
    // nearest binary value. The integer key 4 becomes a string, as JSON demands, and both an empty
    // optional and an empty pointer are written as null.
    const std::string text =
        R"({"count":-3,"amount":0.1,"open":true,"name":"宝石","kind":1,"flags":{"4":[true,false]},)"
        R"("pair":[null,2],"next":null,"extra":{"a":[1]}})";
    EXPECT_EQ(ToJsonText(FromJsonText<Sample>(text)), text);
}

// Refers to its own type through a plain member, a list and a map, the three places where a
// reference back has to be cut.
struct Node {
    std::shared_ptr<Node> next;
    std::vector<std::shared_ptr<Node>> list;
    std::map<int, std::shared_ptr<Node>> table;
    void Fields(RecordIo& io) { io("next", next)("list", list)("table", table); }
};

TEST(Record, LeavesOutWhatPointsBackButNotWhatIsOnlyShared) {
    const auto root = std::make_shared<Node>();
    // The child points to root three ways while root is still empty; the next line closes the
    // ring, with root pointing to itself and holding the child twice.
    const auto child = std::make_shared<Node>(Node{root, {root}, {{1, root}}});
    *root = {root, {child, child}, {}};
    // A member that points back gets no entry at all, while a list or a map loses just the
    // element. The child is written twice in full, since it is shared but not its own ancestor.
    // Emptying root afterwards breaks the ring of shared pointers, which would otherwise keep one
    // another alive.
    EXPECT_EQ(ToJsonText(root), R"({"list":[{"list":[],"table":{}},{"list":[],"table":{}}],"table":{}})");
    *root = {};
}

TEST(Record, ReadsLenientlyAndKeepsDefaults) {
    // null leaves count at its default, "Amount" finds its member despite the capital, and
    // numbers, flags and text are converted from one another where the value allows it. The nested
    // record is read by the same rules.
    const auto sample =
        FromJsonText<Sample>(R"({"count":null,"Amount":"1.5","open":1,"name":12,"next":{"count":"9"}})");
    EXPECT_EQ(sample.count, 7);
    EXPECT_EQ(sample.amount, 1.5F);
    EXPECT_TRUE(sample.open);
    EXPECT_EQ(sample.name, "12");
    EXPECT_EQ(sample.next->count, 9);
}

TEST(Record, RefusesWhatItCannotHold) {
    // The cases differ in what is wrong: no JSON, an array for a record, text that is no number,
    // an integer beyond int, a number beyond float, too short an array, a key that is no integer,
    // and 100000 open brackets, which must end in a JsonError and not in an exhausted stack.
    const std::string cases[] = {"",
                                 "[]",
                                 R"({"count":"x"})",
                                 R"({"count":3000000000})",
                                 R"({"amount":1e300})",
                                 R"({"pair":[1]})",
                                 R"({"flags":{"x":[]}})",
                                 R"({"extra":)" + std::string(100000, '[')};
    for (const auto& text : cases) EXPECT_THROW((void)FromJsonText<Sample>(text), JsonError) << text.substr(0, 40);
}

// The figures that a peer may garble: a flag for a number, or a fraction for an integer, is no figure at all.
TEST(Record, BelievesNoFigureThatCannotBeOne) {
    struct Figures {
        int count = 7;
        double amount = 0;
        bool open = false;
        void Fields(RecordIo& io) { io("count", count)("amount", amount)("open", open); }
    };
    // The value decides, not its spelling: 3.0 and "9" are whole and pass, while 0.4 is refused
    // and not cut to 0. 1e300 is whole but too large. The case with amount can stand here because
    // a reply that throws needs no count.
    const struct {
        const char* text;
        std::optional<int> count;  // None for a bad reply.
    } counts[] = {{R"({"count":3})", 3},      {R"({"count":3.0})", 3},    {R"({"count":"9"})", 9},
                  {R"({"count":-0.0})", 0},   {R"({"count":0.4})", {}},   {R"({"count":0.37})", {}},
                  {R"({"count":2.5})", {}},   {R"({"count":"2.5"})", {}}, {R"({"count":true})", {}},
                  {R"({"count":false})", {}}, {R"({"amount":true})", {}}, {R"({"count":1e300})", {}}};
    for (const auto& [text, count] : counts) {
        if (count) {
            EXPECT_EQ(FromJsonText<Figures>(text).count, *count) << text;
        } else {
            EXPECT_THROW((void)FromJsonText<Figures>(text), JsonError) << text;
        }
    }
    EXPECT_TRUE(FromJsonText<Figures>(R"({"open":1})").open) << "a flag still reads a number";
    EXPECT_FALSE(FromJsonText<Figures>(R"({"open":"false"})").open);
}

TEST(Record, AnEntryNamesTheFormOrTheRangeOfItsMember) {
    // The arguments after a member narrow what it accepts: kFlagOnly takes true or false,
    // NumberOnly takes a JSON number within its bounds, and a bare pair of bounds limits the
    // value. For rates, the bounds apply to the elements.
    struct Entries {
        bool paid = false;
        int levels = 0;
        std::optional<float> rate;
        std::vector<int> rates;
        void Fields(RecordIo& io) {
            io("paid", paid, kFlagOnly)("levels", levels, NumberOnly{1, 40})("rate", rate, 0.0F, 100.0F);
            io("rates", rates, NumberOnly{0, 100});
        }
    };
    // Both ends belong to a range: 40 passes and 41 does not. levels starts at 0, outside its
    // range of 1 to 40, and "{}" still passes, so a default is not checked. null suits the
    // optional rate but not paid.
    const struct {
        const char* text;
        bool read;
    } cases[] = {{"{}", true},
                 {R"({"paid":true,"levels":40,"rate":100,"rates":[0,100]})", true},
                 {R"({"rate":null,"rates":[]})", true},
                 {R"({"paid":null})", false},
                 {R"({"paid":1})", false},
                 {R"({"paid":"true"})", false},
                 {R"({"levels":"4"})", false},
                 {R"({"levels":0})", false},
                 {R"({"levels":41})", false},
                 {R"({"levels":3.5})", false},
                 {R"({"rate":100.5})", false},
                 {R"({"rate":-0.01})", false},
                 {R"({"rate":3.4e38})", false},
                 {R"({"rates":[5,101]})", false},
                 {R"({"rates":["5"]})", false}};
    for (const auto& [text, read] : cases) {
        if (read) {
            EXPECT_NO_THROW((void)FromJsonText<Entries>(text)) << text;
        } else {
            EXPECT_THROW((void)FromJsonText<Entries>(text), JsonError) << text;
        }
    }
    const std::string text = R"({"paid":true,"levels":4,"rate":2.5,"rates":[1,2]})";
    EXPECT_EQ(ToJsonText(FromJsonText<Entries>(text)), text);

    // From here on faults are collected. rates loses its good 1 together with "x", because a list
    // is refused as a whole.
    const TolerantReading reading;
    const auto entries = FromJsonText<Entries>(R"({"paid":1,"levels":4,"rates":[1,"x"]})");
    EXPECT_EQ(entries.levels, 4);
    EXPECT_TRUE(entries.rates.empty());
    EXPECT_EQ(reading.Faults(),
              (Strings{"paid: expected true or false, found number", "rates: expected a number, found string"}));
}

// Its bare range also accepts a number given as text, such as "0", which NumberOnly refuses.
struct Span {
    std::int64_t moment = 0;
    void Fields(RecordIo& io) { io("moment", moment, 0, 1000); }
};

TEST(Record, RefusesAnIntegerOutsideTheRangeThatItsMemberNames) {
    const struct {
        const char* text;
        bool read;
    } cases[] = {{"{}", true},
                 {R"({"moment":1000})", true},
                 {R"({"moment":"0"})", true},
                 {R"({"moment":1001})", false},
                 {R"({"moment":-1})", false},
                 {R"({"moment":"9223372036854775807"})", false}};
    for (const auto& [text, read] : cases) {
        if (read) {
            EXPECT_NO_THROW((void)FromJsonText<Span>(text)) << text;
        } else {
            EXPECT_THROW((void)FromJsonText<Span>(text), JsonError) << text;
        }
    }
    EXPECT_EQ(ToJsonText(Span{7}), R"({"moment":7})");

    const TolerantReading reading;
    // The value is not clamped to 1000; the member keeps its default.
    EXPECT_EQ(FromJsonText<Span>(R"({"moment":1001})").moment, 0);
    EXPECT_EQ(reading.Faults(), Strings{"moment: an integer is out of range"});
}

TEST(Record, KeepsWhatIsGoodOnlyInATolerantReading) {
    // A nextCount of -1 means that there is no nested record. In the last case pair comes first in
    // the text, yet the fault of kind is expected first, as Fields lists it. A nested fault
    // carries the names on its way, as in "next: amount".
    const struct {
        std::string text;
        int count;
        float amount;
        int nextCount;
        Strings faults;
    } cases[] = {
        {R"({"count":"x","amount":2})", 7, 2, -1, {"count: expected a number, found string"}},
        {R"({"count":3,"next":{"count":2,"amount":1e300},"flags":{"x":[]}})",
         3,
         0,
         2,
         {"flags: x: expected an integer key", "next: amount: a number is out of range"}},
        {R"({"pair":[1],"amount":"1.5","kind":[]})",
         7,
         1.5F,
         -1,
         {"kind: expected a number, found array", "pair: an array has the wrong length"}},
    };
    for (const auto& [text, count, amount, nextCount, faults] : cases) {
        SCOPED_TRACE(text);
        // This must come before reading is made. Reading ends with each round, so the next case
        // starts strict again.
        EXPECT_THROW((void)FromJsonText<Sample>(text), JsonError);
        const TolerantReading reading;
        const auto sample = FromJsonText<Sample>(text);
        EXPECT_EQ(sample.count, count);
        EXPECT_EQ(sample.amount, amount);
        EXPECT_EQ(sample.next ? sample.next->count : -1, nextCount);
        // An array of the wrong length is not half filled: [1] leaves both places of pair empty.
        EXPECT_TRUE(sample.flags.empty() && !sample.pair[0] && !sample.pair[1]);
        EXPECT_EQ(reading.Faults(), faults);
    }

    // Tolerance has two limits: a top-level value that is no record still throws, and so does a
    // reading on another thread. Neither leaves a fault here.
    const TolerantReading reading;
    EXPECT_THROW((void)FromJsonText<Sample>("[]"), JsonError) << "only a record's members are forgiven";
    std::thread([] { EXPECT_THROW((void)FromJsonText<Sample>(R"({"count":"x"})"), JsonError); }).join();
    EXPECT_TRUE(reading.Faults().empty());
}

// A key that is no integer of the map's key type, also one that would wrap round onto another key, refuses the map
// when it is read strictly; a tolerant reading leaves out that entry alone.
TEST(Record, LeavesOutOnlyTheEntryWhoseKeyIsNoIntegerOfItsType) {
    using Flags = std::map<int, std::vector<bool>>;
    // 4294967297 is 2^32 + 1 and would wrap onto key 1, which the map already has; -2147483649
    // would wrap onto 2147483647. 1e3 is a whole number but is not written as an integer.
    for (const char* key : {"x", "1.5", "4294967297", "-2147483649", "1e3"}) {
        SCOPED_TRACE(key);
        const std::string text = R"({"1":[true],")" + std::string(key) + R"(":[false,false],"2":[]})";
        EXPECT_THROW((void)FromJsonText<Flags>(text), JsonError);
        const TolerantReading reading;
        EXPECT_EQ(FromJsonText<Flags>(text), (Flags{{1, {true}}, {2, {}}}));
        ASSERT_EQ(reading.Faults().size(), 1U);
        EXPECT_TRUE(reading.Faults().front().starts_with(std::string(key) + ": ")) << reading.Faults().front();
    }
    // The smallest and the largest int are still good keys, so the check does not cut off one too
    // many.
    EXPECT_EQ(FromJsonText<Flags>(R"({"-2147483648":[],"2147483647":[true]})"),
              (Flags{{-2147483648, {}}, {2147483647, {true}}}));
}

TEST(Text, CrossesToUtf16AndBackAndReplacesWhatIsMalformed) {
    EXPECT_EQ(ToUtf16("a宝💎"), u"a宝💎");
    EXPECT_EQ(ToUtf8(u"aé宝💎"), "aé宝💎");
    // The two bytes before z and the two after it are malformed; each pair gives one replacement
    // character, and z survives between them.
    EXPECT_EQ(ToUtf16("\xc0\x80z\xe5\xae"), u"\ufffdz\ufffd");
    EXPECT_EQ(ToUtf8(std::u16string(1, 0xd800)), "\ufffd");
    // A space becomes +, so a real plus has to become %2B. Text beyond ASCII goes out as its UTF-8
    // bytes.
    EXPECT_EQ(UrlEncode("a b&=+宝-"), "a+b%26%3D%2B%E5%AE%9D-");
}

TEST(File, IsReplacedWholeAndNamesItsPathOnFailure) {
    const TempDir dir;
    // Nothing here makes the folder "a", so the write has to.
    WriteFile(dir / "a/b", "a long first content");
    // Shorter than the first content and with a zero byte inside, so a remnant of the old text or
    // a stop at the zero would show. The explicit 3 keeps the y.
    WriteFile(dir / "a/b", std::string("x\0y", 3));
    EXPECT_EQ(ReadFile(dir / "a/b"), std::string("x\0y", 3));
    EXPECT_THROW((void)ReadFile(dir / "missing"), std::system_error);
    // "a" is a folder by now, so the write fails, and it may leave no "a.tmp" beside it.
    EXPECT_THROW(WriteFile(dir / "a", "over a folder"), std::system_error);
    EXPECT_FALSE(FileExists(dir / "a.tmp"));
}

}  // namespace
}  // namespace tessaly
