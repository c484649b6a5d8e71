#include "platform/http/client.h"

#include <gtest/gtest.h>

#include <latch>
#include <utility>

#include "support/loopback_server.h"

namespace tessaly::http {
namespace {

using namespace std::chrono_literals;
using Reply = LoopbackServer::Reply;

Response Fetch(Request request) {
    Client client;
    Response response{.status = -1};
    client.Send(std::move(request), [&](Response arrived) { response = std::move(arrived); });
    WaitUntilIdle();
    EXPECT_EQ(response.status, -1) << "the callback must wait for Poll";
    client.Poll();
    return response;
}

TEST(HttpClient, CarriesBodiesAndStatusesAndFollowsRedirects) {
    const LoopbackServer server([](const LoopbackServer::Request& request) {
        if (request.path == "/moved") return Reply{.status = 302, .location = "/here"};
        return Reply{request.path == "/here" ? 200 : 404, request.method + request.contentType + request.body};
    });
    EXPECT_EQ(Fetch({Method::Post, server.Url() + "/here", std::string("a\0b", 3), "x/y"}).body,
              std::string("POSTx/ya\0b", 10));
    EXPECT_EQ(Fetch({.url = server.Url() + "/gone"}).status, 404);
    EXPECT_EQ(Fetch({.url = server.Url() + "/moved"}).body, "GET");
    EXPECT_EQ(Fetch({.url = server.Url() + "/moved", .followRedirects = false}).status, 302);
}

TEST(HttpClient, ReportsAFailureOnTheWayAsStatusZero) {
    std::latch release(1);
    const LoopbackServer server([&](const LoopbackServer::Request& request) {
        if (request.path == "/slow") release.wait();
        return Reply{.body = std::string(100, 'x')};
    });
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
        arrived.wait();
    }
    WaitUntilIdle();
    release.count_down();
}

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
