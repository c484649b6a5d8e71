#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tessaly {

// A real HTTP server on loopback that answers every GET and POST with the test's own function.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string target;                        // The path and the query, as they were sent.
        std::map<std::string, std::string> query;  // Decoded.
        std::string contentType;
        std::string body;
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::string location;  // For a redirect.
    };

    // Runs on the server's threads.
    using Handler = std::function<Reply(const Request&)>;

    // Port 0 takes a free one.
    explicit LoopbackServer(Handler handler, int port = 0);
    ~LoopbackServer();

    [[nodiscard]] int Port() const;

    // "http://127.0.0.1:<port>"
    [[nodiscard]] std::string Url() const { return UrlOf(Port()); }
    [[nodiscard]] static std::string UrlOf(int port);

    // Every request so far, in order of arrival.
    [[nodiscard]] std::vector<Request> Requests() const;

    // A port on which nothing listens.
    [[nodiscard]] static int ClosedPort();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace tessaly
