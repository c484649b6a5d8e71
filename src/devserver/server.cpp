/*
 * Serves the game's requests over HTTP. The listener takes a POST and hands its query to the
 * service, which either logs the player in or unscrambles the request with the key from the login,
 * runs its rule inside a store transaction and scrambles the reply. One mutex guards the players,
 * keys and interceptor, so the work of requests runs one at a time although several threads serve
 * them. Tests reach the same state through EditPlayer, CurrentPlayer and Intercept.
 */
#include "devserver/server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "devserver/player.h"
#include "devserver/player_store.h"
#include "devserver/routes.h"
#include "devserver/serving_thread.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/record.h"
#include "platform/crypto/crypto.h"
#include "protocol/base_net_receive_data.h"
#include "protocol/codec_error.h"
#include "protocol/edcode_string.h"
#include "protocol/message_type.h"
#include "protocol/player_replies.h"
#include "protocol/rsa_crypto.h"

namespace tessaly::devserver {
namespace {

constexpr const char* kContentType = "text/plain; charset=utf-8";
constexpr std::size_t kThreads = 4;
constexpr std::size_t kMaxBodySize = 1024;  // Requests travel in the query.

std::int64_t SystemNow() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Distinct characters without lower-case letters, enough of them to spell any code point in four.
std::string NewLoginKey() {
    std::uint64_t seed = 0;
    std::memcpy(&seed, crypto::RandomBytes(sizeof seed).data(), sizeof seed);
    std::string key = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    Random(seed).Shuffle(key.begin(), key.end());
    return key;
}

// Empty when the body names none, or is no JSON object: the rules refuse such a body anyway.
std::string RequestIdOf(std::string_view body) {
    try {
        const auto members = FromJsonText<std::map<std::string, RawJson>>(body);
        const auto id = members.find("requestId");
        return id == members.end() ? "" : FromJsonText<std::string>(id->second.text);
    } catch (const JsonError&) {
        return "";
    }
}

// The refusal travels as the `error` number in the body; the HTTP status is not set here.
Reply Refuse(Refusal refusal) {
    return {.body = ToJsonText(BaseNetReceiveData{static_cast<int>(refusal)})};
}

}  // namespace

// From a query to a reply: logins, scrambling, and one transaction for each request.
class Server::Service {
public:
    explicit Service(const Options& options) : store(options.database), now(options.now ? options.now : SystemNow) {}

    Reply Answer(const httplib::Request& request) {
        // Drops the leading slash, which the listener's pattern guarantees, as the rules are
        // registered without it.
        Call call{.path = request.path.substr(1)};
        const std::string openId = request.get_param_value("openId");
        if (call.path == MessageType::UserLogin || call.path == MessageType::UserDebugLogin) {
            // A login returns from here unscrambled, because the client learns its key only from
            // this reply.
            return Run(call, [&] { return LogIn(openId, request.get_param_value("token")); });
        }

        const std::string key = KeyOf(openId);
        if (key.empty()) return Refuse(Refusal::NotLoggedIn);
        // Stands when the parameter cannot be unscrambled. Unlike the refusal above it is
        // scrambled below, since the key is known.
        Reply reply = Refuse(Refusal::Malformed);
        if (Unscramble(request.get_param_value("parm"), key, call.body)) {
            reply = Run(call, [&] {
                const std::int64_t time = now();
                const std::string requestId = RequestIdOf(call.body);
                // A Refusal thrown by the rule passes through the store, which rolls back, and is
                // turned into a reply in Run. It is therefore not remembered, and the same request
                // id may be tried again.
                return store.Apply(openId, requestId, time, [&](Player& player) {
                    return routes.Serve(call.path, {player, time, requestId}, call.body);
                });
            });
        }
        // Raw replies, and empty ones such as that of a failure with status 500, go out as they
        // are.
        if (!reply.raw && !reply.body.empty()) reply.body = EDcodeString::EncodeString(reply.body, key);
        return reply;
    }

    // Changes the player who logged in last. Before any login it prepares `firstPlayer` instead,
    // which the next login takes over. `change` runs under the lock, so it must not call back into
    // the server.
    void Edit(const std::function<void(Player&)>& change) {
        const std::lock_guard lock(mutex);
        if (!currentId.empty()) return store.Update(currentId, change);
        change(firstPlayer ? *firstPlayer : firstPlayer.emplace());
    }

    void Intercept(Interceptor replacement) {
        const std::lock_guard lock(mutex);
        interceptor = std::move(replacement);
    }

private:
    static bool Unscramble(const std::string& text, const std::string& key, std::string& json) {
        if (text.empty()) return false;
        try {
            json = EDcodeString::DecodeString(text, key);
            return true;
        } catch (const CodecError&) {
            return false;
        }
    }

    // Returns a copy, since the map may change once the lock is released. An empty key means that
    // the player is not logged in.
    std::string KeyOf(const std::string& openId) {
        const std::lock_guard lock(mutex);
        const auto key = keys.find(openId);
        return key == keys.end() ? "" : key->second;
    }

    // Does `work` under the lock, unless the interceptor answers in its place.
    Reply Run(const Call& call, const std::function<std::string()>& work) {
        // Takes the lock itself, so an interceptor can call it at the moment it chooses, or not at
        // all.
        const auto serve = [&]() -> Reply {
            const std::lock_guard lock(mutex);
            try {
                return {.body = work()};
            } catch (const Refusal refusal) {
                return Refuse(refusal);
            } catch (const std::exception& error) {
                Log::Error(std::string("Development server: ") + error.what());
                return {.status = 500};
            }
        };
        std::unique_lock lock(mutex);
        // Copied under the lock and called without it. The interceptor may thus wait, edit the
        // player or even replace itself without a deadlock.
        const Interceptor intercept = interceptor;
        lock.unlock();
        return intercept ? intercept(call, serve) : serve();
    }

    // A player keeps one key, so that a login whose reply was lost does not cut off the one that succeeded.
    std::string LogIn(const std::string& openId, const std::string& token) {
        // Runs under the lock that Run holds, so it may use the maps directly but must not call
        // KeyOf or Edit.
        Require(!openId.empty(), Refusal::Malformed);
        const std::string key = keys.contains(openId) ? keys[openId] : NewLoginKey();
        std::string sealedKey;
        try {
            // The token carries the client's public key. Sealing comes before the store is
            // touched, so a bad token creates no player.
            sealedKey = RSACrypto::RSAEncrypt(key, RSAkeyConvert::RSAPublicKeyDer2Xml(token));
        } catch (const crypto::Error&) {
            throw Refusal::Malformed;
        }

        UserLoginNetReceiveData reply;
        store.Update(openId, [&](Player& player) {
            // The prepared state goes only to a player who has never logged in; a returning one
            // keeps their own.
            if (firstPlayer && player.createTime == 0) player = *firstPlayer;
            reply = Login({player, now()});
        });
        // Cleared only after the update succeeded, so a login that fails in the store leaves the
        // prepared player for the next try. From here on, edits go to the player who has just
        // logged in.
        firstPlayer.reset();
        keys[openId] = key;
        currentId = openId;
        reply.sk = sealedKey;
        return ToJsonText(reply);
    }

    const Routes routes;
    std::mutex mutex;  // Guards everything below.
    PlayerStore store;
    std::function<std::int64_t()> now;
    // By player id, and in memory only: after a restart each player has to log in again.
    std::map<std::string, std::string> keys;
    std::string currentId;
    std::optional<Player> firstPlayer;
    Interceptor interceptor;
};

class Server::Listener {
public:
    // The handler keeps a reference to the service, which therefore has to outlive the listener.
    Listener(Service& service, int wantedPort) {
        // The library takes ownership of the pool and deletes it.
        http.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
        // One request for each connection, so that idle connections do not occupy the few threads.
        http.set_keep_alive_max_count(1).set_tcp_nodelay(true).set_payload_max_length(kMaxBodySize);
        // The library's default would let two servers share one port.
        http.set_socket_options([](int socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        http.Post("/.{0,100}", [&service](const httplib::Request& request, httplib::Response& response) {
            const Reply reply = service.Answer(request);
            if (reply.status == Reply::kDropped) {
                // Promises one byte and then fails to deliver it, so the client sees the
                // connection break off instead of a reply.
                return response.set_content_provider(1, kContentType, [](auto&&...) { return false; });
            }
            response.status = reply.status;
            response.set_content(reply.body, kContentType);
        });

        // Comes last, when the handler and the options are in place.
        serving = std::make_unique<ServingThread>(http, wantedPort);
    }

    [[nodiscard]] int Port() const { return serving->Port(); }

private:
    httplib::Server http;
    std::unique_ptr<ServingThread> serving;  // Stops before the server goes.
};

Server::Server(Options options)
    : service(std::make_unique<Service>(options)), listener(std::make_unique<Listener>(*service, options.port)) {}

// Defined here because Service and Listener are complete types only in this file, and deleting
// them needs that.
Server::~Server() = default;

int Server::Port() const {
    return listener->Port();
}

std::string Server::Url() const {
    return std::string("http://") + ServingThread::kHost + ":" + std::to_string(Port()) + "/";
}

Player Server::CurrentPlayer() const {
    Player copy;
    // The copy is made under the lock, and the store writes nothing because the state stays the
    // same.
    service->Edit([&](Player& player) { copy = player; });
    return copy;
}

void Server::EditPlayer(const std::function<void(Player&)>& change) {
    service->Edit(change);
}

void Server::Intercept(Interceptor interceptor) {
    service->Intercept(std::move(interceptor));
}

}  // namespace tessaly::devserver
