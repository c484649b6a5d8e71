/*
 * Sends the game's requests over HTTP and brings the results back through a queue. A request
 * passes the duplicate test, becomes a URL with its payload in the query, and goes to the client.
 * The response is checked and unscrambled, then parsed on a worker while its entry waits in
 * callbackQueue. Update runs the entries in order and polls the client afterwards, so what a poll
 * brings in is delivered in a later Update. A login reply sets the secret key with which later
 * replies are decoded.
 */
#include "game/net/http_net_manager.h"

#include <fmt/core.h>
#include <cstddef>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>  // IWYU pragma: keep (the tree is read through its alias)
#include <optional>
#include <ratio>
#include <string>
#include <string_view>
#include <utility>

#include "framework/core/app.h"
#include "framework/core/failure.h"
#include "framework/core/log_util.h"
#include "framework/data/data_manager.h"
#include "framework/net/net_manager.h"
#include "framework/net/net_result.h"
#include "game/net/http_net_setting.h"
#include "game/net/net_listener.h"
#include "game/net/reply_keys.h"
#include "game/net/request_query.h"
#include "platform/base/json.h"
#include "platform/base/port.h"
#include "platform/engine/workers.h"
#include "platform/http/client.h"
#include "protocol/base_net_receive_data.h"
#include "protocol/player_replies.h"
#include "sdk/tavo.h"

namespace tessaly {
namespace {

// No reply of the game's is near this; a larger one is refused before it fills the memory or the log.
constexpr std::size_t kLargestReply = 1 << 20;
// The most of a reply that the log shows.
constexpr std::size_t kLoggedReplyHead = 2048;

// The listener is optional; without one the event is dropped.
void Tell(NetEvent event) {
    if (INetListener* listener = Port<INetListener>::Find()) listener->OnNetEvent(event);
}

std::int64_t RequestTime() {
    if (INetListener* listener = Port<INetListener>::Find()) return listener->RequestTime();
    using std::chrono::system_clock;
    return std::chrono::duration_cast<std::chrono::milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The head of a long text, cut where a character begins, and the length of the whole.
std::string HeadForLog(std::string text) {
    if (text.size() <= kLoggedReplyHead) return text;
    // A byte of the form 10xxxxxx continues a UTF-8 character, so the cut moves back to the byte
    // that begins one. If a three-byte character begins at 2047, byte 2048 continues it, `end`
    // drops to 2047, and the character is left out whole.
    std::size_t end = kLoggedReplyHead;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) --end;
    return fmt::format("{}…({} bytes in all)", std::string_view(text).substr(0, end), text.size());
}

void LogNetError(std::string_view path, std::string_view message) {
    LogUtil::LogError(fmt::format("{} Net Error Message : {}", path, message));
}

// The status that the caller gets. Any but 200 is logged.
int StatusOf(std::string_view path, const http::Response& response) {
    // Zero means that there was no HTTP status at all, only the client's own error text.
    if (response.status == 0) {
        LogNetError(path, response.error);
        return NetStatus::kLocalFailure;
    }
    if (response.status != NetStatus::kOk) {
        LogUtil::LogError(
            fmt::format("{} Send Message Failed , Status Code : {}", path, http::StatusName(response.status)));
    }
    return response.status;
}

// Nothing, with an error in the log, when the body cannot be written as a JSON object.
std::optional<std::string> UrlOf(const std::string& path, const INetManager::RequestBody& writeBody, bool scrambled) {
    try {
        Json body;
        writeBody(body);
        // A writer that adds nothing leaves the body null, which becomes an empty object so that
        // the id has somewhere to go.
        if (body.is_null()) body = Json::object();
        // An array or a plain number cannot take an id. The throw ends in the handler below, like
        // any other body that cannot be written.
        if (!body.is_object()) throw JsonError("the body is no object");
        // A caller's own id is kept, so that a repeated request carries the same one. A missing or
        // empty id is replaced; one that is not a string is left as it is.
        if (const auto id = body.find(kRequestIdKey);
            id == body.end() || (id->is_string() && id->get_ref<const std::string&>().empty()))
            body[kRequestIdKey] = NewRequestId();
        // Logged before BuildQuery, which takes the body by move.
        LogUtil::Log(fmt::format("send->{}, message->{}", path, ForLog(body)));
        const HttpNetSetting& setting = HttpNetSetting::Instance();
        const std::string query = BuildQuery(std::move(body), setting, RequestTime(), scrambled);
        return fmt::format("{}{}?{}", setting.ServerUrl, path, query);
    } catch (const std::exception& error) {
        LogUtil::LogError(fmt::format("{} Json Parse Error Message : {}", path, error.what()));
        return std::nullopt;
    }
}

// A query holds the device's identifier and the payload, so it stays out of the log.
std::string_view WithoutQuery(std::string_view url) {
    return url.substr(0, url.find('?'));
}

std::shared_future<INetManager::Reply> ParseOnWorker(std::string path, std::string text, INetManager::ReplyType type) {
    // A packaged_task can only be moved, so it is held by a shared pointer that the worker's
    // lambda can copy. Whatever throws inside, be it the parser or the null test, is stored in the
    // future and comes out at get() in Deliver, not on the worker.
    const auto task = std::make_shared<std::packaged_task<INetManager::Reply()>>(
        [path = std::move(path), text = std::move(text), type] {
            LogUtil::Log(fmt::format("receive->{} , DecryptMessage->{}", path, HeadForLog(ForLog(ParseJson(text)))));
            INetManager::Reply reply = type.parse(text);
            if (!reply) throw JsonError("the reply is null");
            return reply;
        });
    std::shared_future<INetManager::Reply> parsing = task->get_future();
    engine::Workers().Run([task] { (*task)(); });
    return parsing;
}

bool IsPending(const std::shared_future<INetManager::Reply>& parsing) {
    // An entry without a future counts as ready. Waiting for zero seconds only asks for the state,
    // so a slow parse does not hold up the frame.
    return parsing.valid() && parsing.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

}  // namespace

std::int64_t HttpNetManager::MachineTick() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // One tick is 100 nanoseconds, so a millisecond is 10,000 ticks. The steady clock does not
    // jump when the device's time is changed.
    return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void HttpNetManager::Initialize() {
    httpClient = std::make_unique<http::Client>();
    timeout = HttpNetSetting::Instance().Timeout;
    if (auto* data = App::GetSystem<IDataManager>()) {
        for (const auto& login : {ReplyKey::UserLogin, ReplyKey::UserDebugLogin}) data->Subscribe(login, &OnUserLogin);
    }
}

void HttpNetManager::Terminate() {
    // After this Post and SendMessage send nothing, and callbacks still in the queue are dropped
    // without being run.
    httpClient.reset();
    callbackQueue.clear();
}

void HttpNetManager::Update(float /*deltaTime*/) {
    // Only the front is looked at. If reply A is still being parsed and reply B behind it is
    // ready, B waits, so callbacks run in the order in which their entries were queued.
    while (!callbackQueue.empty() && !IsPending(callbackQueue.front().parsing)) {
        // Taken out of the queue before it runs, because a callback may send again and add entries
        // while it is running.
        const QueuedAction action = std::move(callbackQueue.front());
        callbackQueue.pop_front();
        // An exception from one callback is logged and ends that entry alone; the loop goes on
        // with the next.
        try {
            action.run();
        } catch (...) {
            const Failure failure = Failure::Current();
            LogUtil::LogError(
                fmt::format("NetManager Action Error Message : {} , Track : {}", failure.message, failure.trace));
        }
    }
    // Polling last keeps a reply from racing its worker for this frame, so that a stepped run repeats.
    if (httpClient) httpClient->Poll();
}

void HttpNetManager::Send(std::string_view msgType, const RequestBody& body, std::function<void(int)> callback,
                          bool isEncrypt) {
    const std::string path(msgType);
    if (IsDuplicate(path)) {
        LogUtil::LogWaring(fmt::format("拦截{},Tick:{}", path, requestTime[path]));
        // The refusal is queued, so the caller hears of it from Update and not from inside Send.
        if (callback) callbackQueue.push_back({[callback] { callback(NetStatus::kNotSent); }});
        return;
    }
    auto url = UrlOf(path, body, isEncrypt);
    if (!url) {
        // Unlike the refusal above, this runs before Send returns, so a caller must be ready for
        // its callback by the time it calls.
        if (callback) callback(NetStatus::kNotSent);
        return;
    }
    Post(std::move(*url), [this, path, callback = std::move(callback)](const http::Response& response) {
        const int status = StatusOf(path, response);
        if (callback) callbackQueue.push_back({[callback, status] { callback(status); }});
    });
}

void HttpNetManager::SendAndReceive(std::string_view msgType, const RequestBody& body, ReplyType replyType,
                                    ReplyCallback callback, bool isEncrypt) {
    const std::string path(msgType);
    if (IsDuplicate(path)) {
        // Not a reply lost: nothing left, so nothing is told of an outage.
        LogUtil::LogWaring(fmt::format("拦截{},Tick:{}", path, requestTime[path]));
        callbackQueue.push_back({[callback = std::move(callback)] { callback({nullptr, NetStatus::kNotSent}); }});
        return;
    }
    // Wrapped only after the duplicate test, so a refused repeat uses up no serial number and
    // raises no event.
    Exchange exchange{path, replyType, WatchingForGaps(std::move(callback)), isEncrypt};
    auto url = UrlOf(exchange.path, body, isEncrypt);
    if (!url) {
        exchange.callback({nullptr, NetStatus::kLocalFailure});
        return;
    }
    LogUtil::Log(fmt::format("send->{}, requestUrl->{}", msgType, WithoutQuery(*url)));
    Post(std::move(*url),
         [this, exchange = std::move(exchange)](const http::Response& response) { OnResponse(exchange, response); });
}

void HttpNetManager::SendMessage(std::string_view url, std::string_view content,
                                 std::function<void(const std::string&)> callback, std::string_view method,
                                 std::string_view contentType) {
    if (!httpClient || (method != "GET" && method != "POST")) return;
    http::Request request{.url = std::string(url), .timeout = timeout};
    if (method == "POST") {
        request.method = http::Method::Post;
        request.body = content;
        request.contentType = contentType;
    }
    const std::string failure = fmt::format("Send Message Failed Method = {} , ContentType = {}, url = {}", method,
                                            contentType, WithoutQuery(url));
    httpClient->Send(std::move(request), [this, failure, callback = std::move(callback)](http::Response response) {
        if (response.status != NetStatus::kOk) {
            const std::string reason = response.status == 0 ? response.error : http::StatusName(response.status);
            LogUtil::LogError(fmt::format("{} Exception Message : {}", failure, reason));
            // The body of an error page is thrown away: the callback gets an empty text for a
            // failure.
            response.body.clear();
        }
        if (callback) callbackQueue.push_back({[callback, text = std::move(response.body)] { callback(text); }});
    });
}

bool HttpNetManager::IsDuplicate(const std::string& path) {
    const std::int64_t tick = currentTick();
    // try_emplace stores the tick only for a new path; for a known one the exchange below stores
    // it and yields the previous tick. With ticks 500, 500 and 501 on one path, the second request
    // is refused and the third goes out. Each call leaves its mark, so it must be made once per
    // request.
    const auto [entry, isFirst] = requestTime.try_emplace(path, tick);
    return !isFirst && std::exchange(entry->second, tick) == tick;
}

// The server may have applied a request whose reply is lost, and an overtaken reply may bring balances that are stale.
INetManager::ReplyCallback HttpNetManager::WatchingForGaps(ReplyCallback callback) {
    // The serial number is taken when the request is made, not when it is answered. If request 2
    // is answered first, newestAnswered becomes 2; the reply to request 1 then finds 1 < 2 and
    // counts as overtaken, and the maximum keeps newestAnswered at 2.
    return [this, serial = ++lastSent, callback = std::move(callback)](const NetResult<BaseNetReceiveData>& result) {
        // A result without data leaves newestAnswered alone, so a failure does not make the
        // replies to earlier requests look overtaken.
        if (!result.Data) {
            callback(result);
            return Tell(result.Unusable ? NetEvent::kReplyUnusable : NetEvent::kReplyLost);
        }
        Tell(NetEvent::kReplyRead);
        const bool overtaken = serial < newestAnswered;
        newestAnswered = std::max(newestAnswered, serial);
        callback(result);
        // Told after the callback, when the caller has already taken in the older reply, so that
        // the listener can react to the state it left behind.
        if (overtaken) Tell(NetEvent::kReplyOvertaken);
    };
}

void HttpNetManager::Post(std::string url, http::Client::Callback onResponse) {
    if (!httpClient) return;
    // The payload is in the URL, so the request has no body of its own. The size limit is set here
    // and covers the game's requests; SendMessage sets none.
    httpClient->Send(
        {.method = http::Method::Post, .url = std::move(url), .timeout = timeout, .maxBodySize = kLargestReply},
        std::move(onResponse));
}

void HttpNetManager::OnResponse(const Exchange& exchange, const http::Response& response) {
    const std::string& path = exchange.path;
    // A reply above 1,048,576 bytes is marked unusable, so the listener hears kReplyUnusable and
    // not kReplyLost.
    if (response.tooLarge) {
        LogNetError(path, fmt::format("the reply is larger than {} bytes", kLargestReply));
        return QueueFailure(exchange, NetStatus::kLocalFailure, /*unusable=*/true);
    }
    if (const int status = StatusOf(path, response); status != NetStatus::kOk) return QueueFailure(exchange, status);
    if (response.body.empty()) {
        LogUtil::LogWaring(fmt::format("receive->{}数据为空", path));
        return QueueFailure(exchange, NetStatus::kNothingToDeliver);
    }

    LogUtil::Log(fmt::format("receive->{} , EncryptMessage->({} bytes)", path, response.body.size()));
    std::string text = response.body;
    try {
        // A reply that cannot be decoded is taken as a sign that the session's key no longer fits.
        // The listener hears kSessionLost at once, while the caller's failure waits its turn in
        // the queue.
        if (exchange.scrambled) text = Tavo::Crypto().DecodeString(text, HttpNetSetting::Instance().SecretKey());
    } catch (const std::exception& error) {
        LogNetError(path, error.what());
        Tell(NetEvent::kSessionLost);
        return QueueFailure(exchange, NetStatus::kLocalFailure, /*unusable=*/true);
    }
    const auto parsing = ParseOnWorker(path, std::move(text), exchange.replyType);
    // The future goes into the entry as well as into the action: Update holds the entry back until
    // the worker is done, so get() in Deliver does not block.
    callbackQueue.push_back({[exchange, parsing] { Deliver(exchange, parsing); }, parsing});
}

void HttpNetManager::QueueFailure(const Exchange& exchange, int status, bool unusable) {
    callbackQueue.push_back({[callback = exchange.callback, status, unusable] {
        callback({nullptr, status, unusable});
    }});
}

void HttpNetManager::Deliver(const Exchange& exchange, const std::shared_future<Reply>& parsing) {
    Reply reply;
    try {
        // Rethrows what went wrong on the worker. `reply` then stays empty and the result below is
        // marked unusable.
        reply = parsing.get();
    } catch (const std::exception& error) {
        LogNetError(exchange.path, error.what());
    }
    if (!reply) return exchange.callback({nullptr, NetStatus::kLocalFailure, /*Unusable=*/true});
    // The caller still gets this reply, but it is not published. An empty HTTP body has the same
    // status with null data, so the status alone does not promise a reply.
    if (reply->error == BaseNetReceiveData::kNothingToDeliver) {
        return exchange.callback({reply, NetStatus::kNothingToDeliver});
    }
    if (reply->error == BaseNetReceiveData::kVersionOutdated) Tell(NetEvent::kVersionOutdated);
    // An outdated version does not stop the reply from being delivered. It is published before the
    // callback runs, so the data manager has it before the caller acts on it.
    exchange.replyType.publish(*App::GetSystem<IDataManager>(), exchange.path, reply);
    exchange.callback({reply, NetStatus::kOk});
}

void HttpNetManager::OnUserLogin(UserLoginNetReceiveData& reply) {
    // A refused login leaves the present key in place.
    if (!reply.Success()) return;
    std::string key;
    try {
        key = Tavo::Crypto().RSADecode(reply.sk, Tavo::Crypto().GetRSAKey().XmlString);
    } catch (const std::exception& error) {
        LogUtil::LogError(fmt::format("HttpNetManager::OnUserLogin->登录密钥无法读取 {}", error.what()));
    }
    // Reached after a failed decoding too: `key` is then still empty and replaces the earlier one,
    // so no key from a previous login stays in use.
    HttpNetSetting::Instance().SetSecretKey(key);
}

}  // namespace tessaly
