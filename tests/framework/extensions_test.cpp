/*
 * Exercises the small helpers for lists, maps, strings, scene objects and script types. Most
 * checks concern the edges: a range that does not fit, an index or key that is missing, a null
 * list, a search that could match in several places. The cases are independent of one another and
 * build their own data.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/extensions/collection_extension.h"
#include "framework/extensions/string_extension.h"
#include "framework/extensions/transform_extension.h"
#include "framework/hotupdate/assembly.h"
#include "framework/hotupdate/script_update_system.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "support/framework_fixture.h"

namespace tessaly {
namespace {

using Extensions = FrameworkFixture;
using Numbers = std::vector<int>;

TEST_F(Extensions, AShuffleReachesEveryOrderOfItsRangeAndNothingElse) {
    std::set<Numbers> orders;
    for (int round = 0; round < 200; ++round) {
        Numbers list = {0, 1, 2, 3, 4};
        // Takes a start and a count, so places 1 to 3 are mixed. The call below it starts at the
        // last place, where one element has nothing to trade with.
        ListExtension::Shuffle(list, 1, 3);
        ListExtension::Shuffle(list, 4);
        EXPECT_TRUE(list.front() == 0 && list.back() == 4);
        orders.insert(list);
    }
    // Three places have 3 * 2 * 1 = 6 orders. With an even shuffle, 200 rounds miss one of them
    // far less often than once in a trillion runs.
    EXPECT_EQ(orders.size(), 6U);

    Numbers list = {3, 1, 2};
    // Two elements from place 2 would need a length of 4, and the list has 3.
    EXPECT_THROW(ListExtension::Shuffle(list, 2, 2), std::out_of_range);
    // The comparison returns a signed number and not a bool; b - a puts the larger value first.
    ArrayExtension::Sort(list, [](int a, int b) { return b - a; });
    EXPECT_EQ(ArrayExtension::CopyToNewArray(list), (Numbers{3, 2, 1}));
}

TEST_F(Extensions, WhatIsMissingReadsAsTheDefault) {
    const Numbers list = {5, 6};
    const Numbers* none = nullptr;
    // A negative index, one past the end and a null list all read as 0, the default of int.
    EXPECT_EQ((Numbers{ArrayExtension::TryGet(list, -1), ArrayExtension::TryGet(&list, 1),
                       ArrayExtension::TryGet(list, 2), ArrayExtension::TryGet(none, 0)}),
              (Numbers{0, 6, 0, 0}));
    EXPECT_TRUE(ListExtension::IsNullOrEmpty(none));

    const std::map<std::string, int> map = {{"a", 1}, {"b", 2}};
    EXPECT_EQ(DictionaryExtension::TryGet(map, "c"), 0);
    auto pairs = DictionaryExtension::ToListByKeyValuePair(map);
    // pairs still holds both entries from the line above. The result has one, so the list is
    // emptied before the matching pairs go in.
    DictionaryExtension::ToListByKeyValuePair(map, pairs, [](const auto& pair) { return pair.second > 1; });
    EXPECT_EQ(pairs, (decltype(pairs){{"b", 2}}));

    EXPECT_FALSE(StringExtension::CustomStartsWith("a", std::nullopt));
    EXPECT_EQ(StringExtension::EmptyToValue("", "else"), "else");
}

struct Lamp final : engine::Component {};

TEST_F(Extensions, ASearchTakesDirectChildrenFirstAndThenGoesDeep) {
    using namespace TransformExtension;
    engine::SceneObject& root = engine::MainWorld().Create("root");
    engine::SceneObject& bare = root.CreateChild("left").CreateChild("x");
    Lamp& lamp = root.CreateChild("right").CreateChild("x").AddComponent<Lamp>();

    EXPECT_EQ(Find(root, "x"), nullptr);
    // Both branches have an x at the same depth, and the one under the earlier child wins. The
    // component search passes over that x, which has no Lamp, and finds the one on the right.
    EXPECT_EQ(Find(root, "x", true), &bare);
    EXPECT_EQ(FindComponent<Lamp>(root, "x", true), &lamp);
    // One entry for each direct child, null where the child has no Lamp. The deeper Lamp does not
    // count.
    EXPECT_EQ(GetComponentsInChildNoRecursion<Lamp>(root), (std::vector<Lamp*>{nullptr, nullptr}));

    // A direct child of that name now comes first. It has no Lamp, and the search ends there with
    // null without going on to the deeper one.
    root.CreateChild("x");
    EXPECT_EQ(FindComponent<Lamp>(root, "x", true), nullptr);
}

TEST_F(Extensions, ScriptTypesAreFilteredAndNoneIsFoundWithoutAnUpdateSystem) {
    const Assembly module{"Module", {{"A.Hidden", false}, {"A.Shown"}, {"B.Other"}}};
    const auto inA = [](const ScriptType& type) { return type.fullName.starts_with("A."); };
    EXPECT_EQ(AssemblyExtension::GetTypes(module, inA).size(), 2U);
    // Both A types pass the filter, but A.Hidden is marked as not exported and drops out here.
    EXPECT_EQ(AssemblyExtension::GetExportedTypes(module, inA), std::vector{module.GetType("A.Shown")});
    EXPECT_EQ(FindHotAssembliesType("A.Shown"), nullptr);
}

}  // namespace
}  // namespace tessaly
