#include "support/loopback_server.h"

#include <httplib.h>

#include <mutex>
#include <stdexcept>
#include <thread>

namespace tessaly {
namespace {

constexpr const char* kHost = "127.0.0.1";

}  // namespace

struct LoopbackServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::vector<Request> requests;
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
        const Reply reply = handler(request);
        out.status = reply.status;
        out.set_content(reply.body, "application/octet-stream");
        if (!reply.location.empty()) out.set_header("Location", reply.location);
    };
    httplib::Server& server = state->server;
    server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1).set_tcp_nodelay(true);

    if (port == 0) {
        state->port = server.bind_to_any_port(kHost);
    } else if (server.bind_to_port(kHost, port)) {
        state->port = port;
    }
    if (state->port <= 0) throw std::runtime_error("the loopback server cannot listen");
    state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    state->server.stop();
    state->thread.join();
}

int LoopbackServer::Port() const {
    return state->port;
}

std::string LoopbackServer::UrlOf(int port) {
    return std::string("http://") + kHost + ":" + std::to_string(port);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

int LoopbackServer::ClosedPort() {
    return LoopbackServer([](const Request&) { return Reply{}; }).Port();
}

}  // namespace tessaly
