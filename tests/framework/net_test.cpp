/*
 * Checks that a reply keeps its type between the network layer, the data store and the caller.
 * EchoClient stands in for a server: it writes the request body out as JSON, has the text parsed
 * as the reply type, publishes the result and calls back, all within the call. No stepping or
 * waiting is therefore needed. A table of status and error pairs covers the rule for success.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "framework/core/app.h"
#include "framework/data/data_key.h"
#include "framework/data/data_manager.h"
#include "framework/net/net_manager.h"
#include "framework/net/net_result.h"
#include "platform/base/json.h"
#include "platform/base/record.h"
#include "protocol/base_net_receive_data.h"
#include "support/framework_fixture.h"

namespace tessaly {
namespace {

struct Sum : BaseNetReceiveData {
    int total = 0;
    void Fields(RecordIo& io) {
        // The base reads and writes its own fields first; without this call they would be missing
        // from the JSON in both directions.
        BaseNetReceiveData::Fields(io);
        io("total", total);
    }
};

// Answers each request with its own body.
class EchoClient final : public INetManager {
public:
    [[nodiscard]] std::string_view Name() const override { return "EchoClient"; }
    [[nodiscard]] int Priority() const override { return 0; }
    [[nodiscard]] bool Connected() const override { return false; }
    void ConnectAsync() override {}
    void SendMessage(std::string_view, std::string_view, std::function<void(const std::string&)>, std::string_view,
                     std::string_view) override {}

private:
    void Send(std::string_view, const RequestBody&, std::function<void(int)>, bool) override {}

    void SendAndReceive(std::string_view msgType, const RequestBody& body, ReplyType replyType, ReplyCallback callback,
                        bool) override {
        const auto tree = record_detail::NewTree();
        body(*tree);
        // Going through text makes the reply a new object, built by the parser that belongs to the
        // requested type and not copied from the body.
        const Reply reply = replyType.parse(DumpJson(*tree));
        // A reply that could not be parsed is not published, but the callback still runs, with a
        // null reply and the status kOk.
        if (reply) replyType.publish(*App::GetSystem<IDataManager>(), msgType, reply);
        callback({reply, NetStatus::kOk});
    }
};

using Net = FrameworkFixture;

TEST_F(Net, AReplyKeepsItsClassOnTheWayToTheStoreAndTheCallback) {
    INetManager& net = App::CreateSystem<EchoClient>();
    NetResult<Sum> result;
    net.SendObjectReceiveAsync<Sum>("sum", Sum{{}, 9}, [&](const auto& received) { result = received; });
    ASSERT_TRUE(result.Success());
    EXPECT_EQ(result.Data->total, 9);
    // Compares pointers: the store and the callback share one object.
    EXPECT_EQ(System<IDataManager>().GetObserverData(DataKey<Sum>{"sum"}), result.Data);

    // A null body without a callback must be accepted too. The call after it overwrites the
    // successful result from above, so the failed check shows that its callback did run. Status
    // kOk alone is no success when there is no reply.
    net.SendObjectReceiveAsync<Sum>("sum", nullptr);
    net.SendObjectReceiveAsync<Sum>("sum", nullptr, [&](const auto& received) { result = received; });
    EXPECT_FALSE(result.Success());
}

TEST(NetResult, SucceedsOnlyWithStatus200AndNoError) {
    const struct {
        int status, error;
        bool success;
    } cases[] = {{200, 0, true}, {200, 306, false}, {204, 0, false}, {417, 0, false}};
    for (const auto& [status, error, success] : cases) {
        const NetResult<BaseNetReceiveData> result{std::make_shared<BaseNetReceiveData>(error), status};
        EXPECT_EQ(result.Success(), success) << status << ", " << error;
    }
}

}  // namespace
}  // namespace tessaly
