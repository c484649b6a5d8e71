#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "devserver/player.h"

namespace tessaly::devserver {

struct Options {
    int port = 0;                       // 0 takes a free one.
    std::string database = ":memory:";  // The path of the SQLite file.
    std::function<std::int64_t()> now;  // Epoch milliseconds, asked on the server's threads. Empty: the system clock.
};

struct Call {
    std::string path;  // As in MessageType.
    std::string body;  // The unscrambled JSON; empty for a login.
};

struct Reply {
    static constexpr int kDropped = 0;  // As a status: the connection breaks before the reply is through.

    int status = 200;
    std::string body;  // JSON, which is scrambled on its way out unless `raw` is set.
    bool raw = false;
};

// Lets a test watch, delay, replace or garble replies. `serve` applies the rules and gives the true reply.
// It runs on the server's threads.
using Interceptor = std::function<Reply(const Call& call, const std::function<Reply()>& serve)>;

// A game server for development. It speaks the real protocol, listens on loopback only, and its money is play money.
// Login keys live in memory, so a client has to log in again after the server restarts.
class Server {
public:
    // Is listening when it returns. Throws std::runtime_error if the port or the database cannot be had.
    explicit Server(Options options = {});
    ~Server();

    [[nodiscard]] int Port() const;

    // "http://127.0.0.1:<port>/"
    [[nodiscard]] std::string Url() const;

    // For tests: the player who logged in last. Before any login they stand for the first player to come.
    [[nodiscard]] Player CurrentPlayer() const;
    void EditPlayer(const std::function<void(Player&)>& change);

    void Intercept(Interceptor interceptor);

private:
    class Service;
    class Listener;
    std::unique_ptr<Service> service;
    std::unique_ptr<Listener> listener;
};

}  // namespace tessaly::devserver
