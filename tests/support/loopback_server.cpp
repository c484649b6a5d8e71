/*
 * Runs an httplib server on a ServingThread and answers through the test's handler. The
 * constructor registers one lambda for GET and POST and then starts serving; the lambda copies a
 * request into the shared state before it asks the handler. Server threads write that list while
 * the test reads it, so both sides take the mutex.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devserver/serving_thread.h"

namespace tessaly {
namespace {

constexpr const char* kHost = devserver::ServingThread::kHost;

}  // namespace

struct LoopbackServer::State {
    httplib::Server server;
    std::mutex mutex;
    std::vector<Request> requests;
    std::optional<devserver::ServingThread> serving;  // Stops before the rest goes.
};

LoopbackServer::LoopbackServer(Handler handler, int port) : state(std::make_unique<State>()) {
    const auto serve = [this, handler = std::move(handler)](const httplib::Request& in, httplib::Response& out) {
        const Request request{
            in.method, in.path, in.target, {in.params.begin(), in.params.end()}, in.get_header_value("Content-Type"),
            in.body};
        {
            const std::lock_guard lock(state->mutex);
            state->requests.push_back(request);
        }
        // The lock is released by now, so a handler may call Requests() without a deadlock.
        const Reply reply = handler(request);
        out.status = reply.status;
        out.set_content(reply.body, "application/octet-stream");
        if (!reply.location.empty()) out.set_header("Location", reply.location);
    };
    httplib::Server& server = state->server;
    server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1).set_tcp_nodelay(true);

    // Starts last, once the routes are in place.
    state->serving.emplace(server, port);
}

LoopbackServer::~LoopbackServer() = default;

int LoopbackServer::Port() const {
    return state->serving->Port();
}

std::string LoopbackServer::UrlOf(int port) {
    return std::string("http://") + kHost + ":" + std::to_string(port);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

int LoopbackServer::ClosedPort() {
    // The temporary server is destroyed after its port has been read, which frees the port again.
    return LoopbackServer([](const Request&) { return Reply{}; }).Port();
}

}  // namespace tessaly
