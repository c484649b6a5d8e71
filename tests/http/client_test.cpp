/*
 * Runs the HTTP client against small servers on the loopback address within the test process. A
 * request goes out through Send, WaitUntilIdle lets the transfer finish, and Poll then runs the
 * callback on the test's own thread, so the tests can read results without locks. Most cases use
 * LoopbackServer with a handler; ActAndDropServer speaks raw sockets because it has to break off a
 * connection in the middle of an exchange.
 */
#include "platform/http/client.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <latch>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/loopback_server.h"

namespace tessaly::http {
namespace {

using namespace std::chrono_literals;
using Reply = LoopbackServer::Reply;

// The status starts at -1, which is neither an HTTP status nor the 0 of a failure, so a callback
// that ran before Poll would show. The callback writes to a local, which works because Poll runs
// it before this returns.
Response Fetch(Request request) {
    Client client;
    Response response{.status = -1};
    client.Send(std::move(request), [&](Response arrived) { response = std::move(arrived); });
    WaitUntilIdle();
    EXPECT_EQ(response.status, -1) << "the callback must wait for Poll";
    client.Poll();
    return response;
}

// The handler echoes method, content type and body in one string, so one comparison covers all
// three.
TEST(HttpClient, CarriesBodiesAndStatusesAndFollowsRedirects) {
    const LoopbackServer server([](const LoopbackServer::Request& request) {
        if (request.path == "/moved") return Reply{.status = 302, .location = "/here"};
        return Reply{request.path == "/here" ? 200 : 404, request.method + request.contentType + request.body};
    });
    // The lengths are given because a zero byte would end a plain literal. The expected text has 4
    // bytes of "POST", 3 of "x/y" and 3 of "a\0b", 10 in all.
    EXPECT_EQ(Fetch({Method::Post, server.Url() + "/here", std::string("a\0b", 3), "x/y"}).body,
              std::string("POSTx/ya\0b", 10));
    EXPECT_EQ(Fetch({.url = server.Url() + "/gone"}).status, 404);
    // "GET" is the echo of "/here", so the body proves that the redirect was followed.
    EXPECT_EQ(Fetch({.url = server.Url() + "/moved"}).body, "GET");
    EXPECT_EQ(Fetch({.url = server.Url() + "/moved", .followRedirects = false}).status, 302);
}

TEST(HttpClient, ReportsAFailureOnTheWayAsStatusZero) {
    // Declared before the server, so that it outlives a handler still waiting on it.
    std::latch release(1);
    const LoopbackServer server([&](const LoopbackServer::Request& request) {
        if (request.path == "/slow") release.wait();
        return Reply{.body = std::string(100, 'x')};
    });
    // In turn: nobody listens, no URL, a scheme other than HTTP, a body of 100 bytes against a
    // limit of 99, and a reply that is held back beyond 50 ms.
    const Request cases[] = {{.url = LoopbackServer::UrlOf(LoopbackServer::ClosedPort())},
                             {.url = ""},
                             {.url = "file:///etc/passwd"},
                             {.url = server.Url() + "/large", .maxBodySize = 99},
                             {.url = server.Url() + "/slow", .timeout = 50ms}};
    for (const Request& request : cases) {
        const Response response = Fetch(request);
        EXPECT_EQ(response.status, 0) << request.url;
        EXPECT_NE(response.error, "") << request.url;
    }
    // Lets the held "/slow" handler return, which it could not do by itself.
    release.count_down();
}

TEST(HttpClient, AbandonsARequestWhenItIsDestroyed) {
    std::latch arrived(1), release(1);
    const LoopbackServer server([&](const LoopbackServer::Request&) {
        arrived.count_down();
        release.wait();
        return Reply{};
    });
    {
        Client client;
        client.Send({.url = server.Url()}, [](const Response&) { ADD_FAILURE(); });
        // Without this wait the client could be destroyed before the request was under way, and
        // the test would prove nothing.
        arrived.wait();
    }
    // The handler is still blocked here, so becoming idle cannot be due to a reply. Only
    // afterwards is it released.
    WaitUntilIdle();
    release.count_down();
}

// Each of the 16 replies is the path of its request, so the joined answers must read "/a/b" and so
// on up to "/p", just like the joined paths.
TEST(HttpClient, KeepsTheOrderOfSendingWhenAskedTo) {
    const LoopbackServer server([](const LoopbackServer::Request& request) { return Reply{.body = request.path}; });
    const InOrder inOrder;
    Client client;
    std::string sent, answered;
    for (char c = 'a'; c <= 'p'; ++c) {
        sent += {'/', c};
        client.Send({.url = server.Url() + '/' + c}, [&](const Response& response) { answered += response.body; });
    }
    WaitUntilIdle();
    client.Poll();
    EXPECT_EQ(answered, sent);
}

// Keeps every connection alive. It answers a GET, but acts on a POST and then drops the connection without a word of
// reply, as a server does that fails or restarts just after it has done what it was asked.
class ActAndDropServer {
public:
    ActAndDropServer() {
        // Port 0 lets the system pick a free one, which getsockname then reads back for Url.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        EXPECT_EQ(listen(listener, 8), 0);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        // Started last, when the listener and the port are ready.
        accepting = std::thread([this] { Accept(); });
    }

    ~ActAndDropServer() {
        // Wakes the blocked accept, which then fails and ends the loop. That thread must be joined
        // before the connections are walked, as it appends to them, and the listener is closed
        // only when nobody uses it any more.
        shutdown(listener, SHUT_RDWR);
        accepting.join();
        for (std::thread& connection : connections) connection.join();
        close(listener);
    }

    [[nodiscard]] std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }
    [[nodiscard]] int Acted() const { return acted; }

private:
    void Accept() {
        for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0;) {
            connections.emplace_back([this, connection] { Serve(connection); });
        }
    }

    // Collects bytes until the blank line that ends the headers, since a request may arrive in
    // pieces. It returns when the peer closes, when receiving fails, or after a POST.
    void Serve(int connection) {
        std::string received;
        char bytes[4096];
        for (ssize_t count; (count = recv(connection, bytes, sizeof bytes, 0)) > 0;) {
            received.append(bytes, static_cast<std::size_t>(count));
            const std::size_t end = received.find("\r\n\r\n");
            if (end == std::string::npos) continue;
            if (received.starts_with("POST")) {
                ++acted;  // The request has no body: it is all in the URL, as the game's are.
                break;
            }
            // Keeps whatever followed the blank line as the start of the next request.
            received.erase(0, end + 4);
            const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: keep-alive\r\n\r\nok";
            // MSG_NOSIGNAL turns a peer that has gone into an error instead of a SIGPIPE, which
            // would end the process.
            send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        }
        close(connection);
    }

    int listener = socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    // Atomic because connection threads count while the test reads.
    std::atomic<int> acted = 0;
    std::thread accepting;
    std::vector<std::thread> connections;
};

TEST(HttpClient, SendsAPostOnceEvenWhenTheKeptAliveConnectionDiesAfterTheServerActed) {
    // Declared before the client so that it is destroyed after it: its destructor joins threads
    // that may wait for the peer to close.
    const ActAndDropServer server;
    Client client;
    for (int round = 1; round <= 3; ++round) {
        Response read, posted;
        // The GET leaves an idle open connection for the POST to reuse. The wait after it matters,
        // because a connection still busy could not be reused.
        client.Send({.url = server.Url() + "/read"}, [&](Response response) { read = std::move(response); });
        WaitUntilIdle();
        client.Send({Method::Post, server.Url() + "/cashOut?requestId=" + std::to_string(round)},
                    [&](Response response) { posted = std::move(response); });
        WaitUntilIdle();
        client.Poll();
        EXPECT_EQ(read.body, "ok");
        EXPECT_EQ(posted.status, 0) << "the server never answered";
        // Acted counts over all rounds, so it must equal the round; a repeated POST would already
        // give 2 in the first.
        EXPECT_EQ(server.Acted(), round) << "libcurl sent the POST again by itself";
    }
}

TEST(HttpUrl, IsTrustedOnlyOverTlsOrOnLoopback) {
    const struct {
        const char* url;
        bool trusted;
    } cases[] = {{"https://example.org/a", true},
                 {"http://127.0.0.1:80/a", true},
                 {"http://localhost/", true},
                 {"http://[::1]/", true},
                 {"http://example.org/", false},
                 {"http://127.0.0.1.example.org/", false},
                 {"http://127.0.0.1@example.org/", false},
                 {"ftp://127.0.0.1/", false},
                 {"", false}};
    for (const auto& [url, trusted] : cases) EXPECT_EQ(IsSecureOrLoopback(url), trusted) << url;
}

}  // namespace
}  // namespace tessaly::http
