/*
 * Reads configuration tables from JSON provided in memory and checks when they load and how rows
 * are found. Tables listed at creation load over frames, others at the first request, and a table
 * that cannot be read counts as empty from then on.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "framework/config/config_manager.h"
#include "framework/config/config_table.h"
#include "framework/core/app.h"
#include "platform/base/record.h"
#include "platform/engine/asset_source.h"
#include "support/framework_fixture.h"

namespace tessaly {
namespace {

// The type's name selects the resource, "Config/Prize". The three derived types exist for their
// names: one has no resource, one holds an object where a list is expected, and one holds null.
struct Prize : ILocalConfig {
    int coins = 0;
    void Fields(RecordIo& io) { io("coins", coins); }
};
struct Absent : Prize {};
struct Broken : Prize {};
struct Blank : Prize {};

class Tables : public FrameworkFixture {
protected:
    // The resources come first, since the manager may read them as soon as it exists.
    static ILocalConfigManager& Start(std::vector<ConfigType> preloaded) {
        engine::Resources().Provide("Config/Prize", R"([{"coins": 1}, null, {"coins": 5}, {"coins": 7}])");
        engine::Resources().Provide("Config/Broken", R"({"coins": 1})");
        engine::Resources().Provide("Config/Blank", "null");
        return App::CreateSystem<ConfigManager>(std::move(preloaded));
    }
};

TEST_F(Tables, ListedOnesLoadOverFramesAndAFailedLoadCountsAsFinished) {
    auto& config = Start(ConfigType::ListOf<Absent, Broken, Blank, Prize>());
    EXPECT_FALSE(config.Loaded());
    // Asking before the load has finished gives an empty list and does not wait.
    EXPECT_TRUE(config.GetConfigList<Prize>().empty());
    Step();

    EXPECT_TRUE(config.Loaded());
    // The null entry keeps its place, so the rows after it keep their index.
    EXPECT_EQ(config.GetConfigList<Prize>().size(), 4U);
    EXPECT_TRUE(config.GetConfigList<Absent>().empty() && config.GetConfigList<Broken>().empty() &&
                config.GetConfigList<Blank>().empty());
    // One each for Absent and Broken. Blank is taken as an empty table without an error.
    EXPECT_EQ(log.Errors().size(), 2U);
    EXPECT_EQ(log.Count("资源Config/Absent不存在"), 1);
    EXPECT_EQ(log.Count("加载配置Broken失败 ,Error Message : "), 1);
}

TEST_F(Tables, OthersAreReadOnceWhenFirstAskedFor) {
    auto& config = Start({});
    EXPECT_TRUE(config.Loaded());
    // Equal addresses show that the table was not read a second time.
    EXPECT_EQ(config.GetConfigList<Prize>().data(), config.GetConfigList<Prize>("Prize").data());
    EXPECT_EQ(config.GetConfig<Absent>(0), config.GetConfig<Absent>(1));
    // Two requests but one error, so the failed read is remembered as well.
    EXPECT_EQ(log.Errors().size(), 1U);

    config.Terminate();
    // After Terminate() the table is not read again on request.
    EXPECT_EQ(config.GetConfig<Prize>(0), nullptr);
}

TEST_F(Tables, RowsAreFoundByIndexAndByPredicate) {
    auto& config = Start({});
    EXPECT_EQ(config.GetConfig<Prize>(3)->coins, 7);
    // Before the start, the null entry, and just past the four rows.
    for (const int none : {-1, 1, 4}) EXPECT_EQ(config.GetConfig<Prize>(none), nullptr) << none;
    // The "Prize" table holds rows of another type, so asking for them as Blank finds nothing.
    EXPECT_EQ(config.GetConfig<Blank>("Prize", 0), nullptr);

    // Takes a reference, so the null row must be skipped before it gets here. The matches are rows
    // 2 (5 coins) and 3 (7 coins), in table order.
    const auto large = [](const Prize& prize) { return prize.coins > 1; };
    EXPECT_EQ(config.GetConfig<Prize>(large), config.GetConfig<Prize>(2));
    EXPECT_EQ(config.GetConfigList<Prize>(large),
              (std::vector{config.GetConfig<Prize>(2), config.GetConfig<Prize>(3)}));
    // A default-made Match selects no row.
    EXPECT_EQ(config.GetConfig<Prize>(ILocalConfigManager::Match<Prize>()), nullptr);
}

}  // namespace
}  // namespace tessaly
