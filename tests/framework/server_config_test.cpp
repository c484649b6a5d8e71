/*
 * Runs a config manager against a loopback server and a local folder, to see when tables are
 * fetched, when they are read from their copies and what a bad reply does. Tables takes its
 * versions and paths from a Host owned by the fixture and reports the outcome of a run back into
 * it. Host survives a Reboot while the loaded tables do not, so a reboot followed by a sync acts
 * like a new launch with the old version on record.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "framework/config/config_table.h"
#include "framework/config/server_config_manager.h"
#include "framework/core/app.h"
#include "framework/persistence/save_util.h"
#include "platform/base/file.h"
#include "platform/base/record.h"
#include "support/framework_fixture.h"
#include "support/loopback_server.h"

namespace tessaly {
namespace {

struct Price : IServerConfig {
    int amount = 0;
    void Fields(RecordIo& io) { io("amount", amount); }
};

struct Motto : IServerConfig {
    std::string text;
    void Fields(RecordIo& io) { io("text", text); }
};

// What the system under test gets from its subclass, and what it tells it.
struct Host {
    // The fixture fills url and folder by position, so these two must stay first. An empty
    // localVersion means that nothing has been stored yet.
    std::string url, folder, remoteVersion = "v1", localVersion;
    // Gets one entry per completed run; Sync waits for it to become non-empty.
    std::vector<bool> results;
};

class Tables final : public BaseServerConfigManager {
public:
    explicit Tables(Host& host) : BaseServerConfigManager(ConfigType::ListOf<Price, Motto>()), host(host) {}
    [[nodiscard]] std::string_view Name() const override { return "Tables"; }
    [[nodiscard]] int Priority() const override { return 7; }

private:
    std::string GetRemoteVersion() override { return host.remoteVersion; }
    std::string GetLocalVersion() override { return host.localVersion; }
    std::string GetRemoteRootPath() override { return host.url; }
    std::string GetLocalRootPath() override { return host.folder; }
    void SetLocalVersion(const std::string& version) override { host.localVersion = version; }
    void OnLoadCompleted(bool success) override { host.results.push_back(success); }

    // Held by reference, so the Host must outlive the system.
    Host& host;
};

class ServerTables : public FrameworkFixture {
protected:
    void RegisterSystems() override {
        FrameworkFixture::RegisterSystems();
        App::CreateSystem<Tables>(host);
    }

    void ServePrices(LoopbackServer::Reply reply) {
        const std::lock_guard lock(mutex);
        prices = std::move(reply);
    }

    // Drops old results first, so that the wait ends on this run's answer. True means exactly one
    // completion, and a successful one.
    bool Sync() {
        host.results.clear();
        // SyncConfig is called from another thread, which is joined before stepping begins. The
        // system itself is looked up on the test's thread, in the capture.
        std::thread([&system = System<IServerConfigManager>()] { system.SyncConfig(); }).join();
        EXPECT_TRUE(StepUntil([&] { return !host.results.empty(); }));
        return host.results == std::vector{true};
    }

    [[nodiscard]] static IServerConfigManager& Lookup() { return System<IServerConfigManager>(); }

    const std::string kPrices = R"([{"amount": 5}, {"amount": 9}])";
    // The mutex and prices come before server because members are destroyed in reverse order, and
    // the handler uses both for as long as the server lives.
    std::mutex mutex;
    LoopbackServer::Reply prices{.body = kPrices};
    LoopbackServer server{[this](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
        const std::lock_guard lock(mutex);
        if (request.path.ends_with("/Price.json")) return prices;
        // Other tables get the request path as their text, so a loaded row shows the version it
        // was fetched under.
        return {.body = R"([{"text": ")" + request.path + R"("}])"};
    }};
    Host host{server.Url(), dataDir / "tables"};
};

TEST_F(ServerTables, LoadFromTheServerThenFromTheirCopiesUntilTheVersionChanges) {
    EXPECT_EQ(Lookup().GetConfig<Price>(0), nullptr);
    // Two tables make two requests per new version: v1 is fetched and then read from its copies,
    // and v2 raises the total to four, where it stays.
    for (const auto& [version, requests] : {std::pair{"v1", 2U}, {"v1", 2U}, {"v2", 4U}, {"v2", 4U}}) {
        Reboot();
        host.remoteVersion = version;
        ASSERT_TRUE(Sync());
        EXPECT_EQ(server.Requests().size(), requests);
        EXPECT_TRUE(Lookup().Loaded());
        EXPECT_EQ(host.localVersion, version);
        EXPECT_EQ(Lookup().GetConfig<Motto>(0)->text, "/" + host.localVersion + "/Motto.json");
        EXPECT_EQ(Lookup().GetConfig<Price>([](const Price& row) { return row.amount > 5; })->amount, 9);
        // Asking for Price rows under the name of another table gives an empty list, not rows of
        // the wrong type.
        EXPECT_TRUE(Lookup().GetConfigList<Price>("Motto").empty());
    }
    const Price* held = Lookup().GetConfig<Price>(0);
    EXPECT_FALSE(Sync()) << "its tables are held already";
    EXPECT_EQ(Lookup().GetConfig<Price>(0), held);
}

TEST_F(ServerTables, AMissingOrDamagedCopyFetchesEveryTableAgain) {
    ASSERT_TRUE(Sync());
    const std::string copy = host.folder + "/v1/Motto.json";
    // One missing copy out of two is enough to fetch both again, and so is a damaged one: two
    // requests become four, then six.
    std::remove(copy.c_str());
    Reboot();
    EXPECT_TRUE(Sync());
    WriteFile(copy, "damaged");
    Reboot();
    EXPECT_TRUE(Sync());
    EXPECT_EQ(server.Requests().size(), 6U);
}

TEST_F(ServerTables, ABadTableFailsTheRunAndKeepsTheGoodCopy) {
    ASSERT_TRUE(Sync());
    // The recorded version now differs from v1, so each case has to ask the server although good
    // copies of v1 exist.
    host.localVersion = "v0";
    // A body of null counts as a failed request, like the 404. The last two replies get past that
    // and fail on being read: one is not JSON, the other puts a list where an int belongs.
    const std::pair<LoopbackServer::Reply, std::string> cases[] = {
        {{.status = 404, .body = "[]"}, "网络请求错误"},
        {{.body = "null"}, "网络请求错误"},
        {{.body = "<html>"}, "错误信息 : "},
        {{.body = R"([{"amount": []}])"}, "错误信息 : "},
    };
    for (const auto& [reply, reason] : cases) {
        SCOPED_TRACE(reply.body);
        Reboot();
        log.Clear();
        ServePrices(reply);
        EXPECT_FALSE(Sync());
        EXPECT_TRUE(log.Contains("请求配置表version:v1/Price.json错误 , " + reason));
        EXPECT_FALSE(Lookup().Loaded());
        EXPECT_EQ(host.localVersion, "v0");
        // The table that arrived intact can be looked up, although the run failed and Loaded is
        // false.
        EXPECT_NE(Lookup().GetConfig<Motto>(0), nullptr);
        // Copies are written in the save format, so this one is read through SaveUtil and not
        // compared as raw JSON.
        EXPECT_EQ(SaveUtil::Load<std::string>(host.folder + "/v1/Price.json"), kPrices);
    }
}

TEST_F(ServerTables, AskNothingUnderAVersionThatIsMissingOrLeavesTheFolder) {
    // Each version would put the copies outside the local root. In "a/../../b" the first ".."
    // undoes a and the second leaves the root; the last names a folder beside it.
    for (const std::string& version : {std::string(".."), std::string("a/../../b"), dataDir / "elsewhere"}) {
        host.remoteVersion = version;
        EXPECT_FALSE(Sync());
        EXPECT_TRUE(log.Contains("缓存目录之外：" + version));
    }
    host.remoteVersion = "";
    host.results.clear();
    // Called directly because Sync expects an answer, and a run without a version ends without
    // calling OnLoadCompleted.
    Lookup().SyncConfig();
    EXPECT_FALSE(StepUntil([&] { return !host.results.empty(); }, 10));
    EXPECT_TRUE(log.Contains("未找到版本号"));
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace tessaly
