#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "framework/net/net_manager.h"
#include "platform/http/client.h"

namespace tessaly {

struct UserLoginNetReceiveData;

// The game's one connection to the game server. Nothing here waits: a request leaves on the HTTP client's thread, its
// reply is parsed on a worker, and Update delivers the replies in the order in which they arrived.
//
// It also takes the key out of each login reply, before any other observer sees that reply. When the key cannot be
// read, HttpNetSetting::SecretKey is empty afterwards. What it sees of each reply, read, lost, unusable or overtaken,
// it tells the INetListener port, which decides what the player hears of it.
class HttpNetManager final : public INetManager {
public:
    // Reads a clock in units of 100 ns. A path is sent at most once in one such tick; a second request in the tick is
    // not sent, and its callback gets NetStatus::kNotSent in a later frame.
    using TickSource = std::function<std::int64_t()>;

    // The default is the machine's clock and not the engine's, which may stand still for a whole frame.
    explicit HttpNetManager(TickSource ticks = MachineTick) : currentTick(std::move(ticks)) {}

    [[nodiscard]] std::string_view Name() const override { return "HttpNetManager"; }
    [[nodiscard]] int Priority() const override { return 4; }
    void Initialize() override;
    void Update(float deltaTime) override;
    // Abandons what is in flight; those callbacks never run.
    void Terminate() override;

    // There is no standing connection, and so nothing to connect.
    [[nodiscard]] bool Connected() const override { return false; }
    void ConnectAsync() override {}

    void SendMessage(std::string_view url, std::string_view content, std::function<void(const std::string&)> callback,
                     std::string_view method, std::string_view contentType) override;

protected:
    void Send(std::string_view msgType, const RequestBody& body, std::function<void(int)> callback,
              bool isEncrypt) override;
    void SendAndReceive(std::string_view msgType, const RequestBody& body, ReplyType replyType, ReplyCallback callback,
                        bool isEncrypt) override;

private:
    // A request whose reply is read.
    struct Exchange {
        std::string path;
        ReplyType replyType;
        ReplyCallback callback;
        bool scrambled;
    };

    struct QueuedAction {
        std::function<void()> run;
        std::shared_future<Reply> parsing;  // When there is one, the action and those behind it wait for it.
    };

    static std::int64_t MachineTick();
    static void OnUserLogin(UserLoginNetReceiveData& reply);
    static void Deliver(const Exchange& exchange, const std::shared_future<Reply>& parsing);

    [[nodiscard]] bool IsDuplicate(const std::string& path);
    [[nodiscard]] ReplyCallback WatchingForGaps(ReplyCallback callback);
    void Post(std::string url, http::Client::Callback onResponse);
    void OnResponse(const Exchange& exchange, const http::Response& response);
    void QueueFailure(const Exchange& exchange, int status, bool unusable = false);

    TickSource currentTick;
    std::chrono::milliseconds timeout{};
    std::unique_ptr<http::Client> httpClient;
    std::deque<QueuedAction> callbackQueue;
    std::map<std::string, std::int64_t> requestTime;
    std::uint64_t lastSent = 0;
    std::uint64_t newestAnswered = 0;
};

}  // namespace tessaly
