#pragma once

#include <thread>

namespace httplib {
class Server;
}

namespace tessaly::devserver {

// Binds an HTTP server to a port of loopback, and serves its requests on a thread of its own until it is destroyed.
class ServingThread {
public:
    static constexpr const char* kHost = "127.0.0.1";

    // Port 0 takes any free one. Returns once the server answers; throws std::runtime_error when the port cannot be
    // had.
    ServingThread(httplib::Server& http, int wantedPort);
    ~ServingThread();
    ServingThread(const ServingThread&) = delete;
    ServingThread& operator=(const ServingThread&) = delete;

    [[nodiscard]] int Port() const { return port; }

private:
    httplib::Server& http;
    int port = 0;
    std::thread thread;
};

}  // namespace tessaly::devserver
