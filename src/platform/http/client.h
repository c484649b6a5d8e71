#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace tessaly::http {

enum class Method { Get, Post };

// A POST is sent once: it never travels on a kept-alive connection, on which the HTTP library would send it again
// by itself. A GET may be sent again.
struct Request {
    Method method = Method::Get;
    std::string url;  // Only http and https are spoken. Certificates and host names are verified.
    std::string body;
    std::string contentType;
    std::chrono::milliseconds timeout{0};  // For the whole exchange; zero means none.
    bool followRedirects = true;           // Never from https to http.
    std::size_t maxBodySize = 256 << 20;
};

struct Response {
    int status = 0;  // Zero when the exchange failed on the way; `error` then says why, without the URL.
    std::string body;
    std::string error;
    bool tooLarge = false;  // The exchange failed because the reply passed the request's maxBodySize.
};

// Sends requests without blocking. The work happens on a thread that the first request starts.
class Client {
public:
    using Callback = std::function<void(Response)>;

    Client();
    // Abandons what is in flight; those callbacks never run.
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // The callback runs exactly once, from a later Poll(), also when the request cannot start.
    void Send(Request request, Callback callback);

    // Runs the callbacks of the finished requests, in the order in which they finished. Call it every frame, on the
    // thread that sends. Allocates nothing while there are none.
    void Poll();

private:
    class Worker;
    std::unique_ptr<Worker> worker;
};

// Blocks until no client has a request in flight. Their callbacks still wait for Poll().
void WaitUntilIdle();

// While one lives, each client has one request on the wire at a time, in the order of sending, so that a run repeats.
class InOrder {
public:
    InOrder();
    ~InOrder();
    InOrder(const InOrder&) = delete;
    InOrder& operator=(const InOrder&) = delete;
};

// While one lives, a finished request sits out as many calls of Poll() as `polls` answers, and later ones may overtake
// it. So a run on a stepped clock can have a slow network and still repeat. One at a time, on the sending thread.
class Lag {
public:
    using Polls = std::function<int(const Response&)>;

    explicit Lag(Polls polls);
    ~Lag();
    Lag(const Lag&) = delete;
    Lag& operator=(const Lag&) = delete;
};

// True for an https URL, and for an http URL whose host is this machine.
[[nodiscard]] bool IsSecureOrLoopback(const std::string& url);

// "NotFound" for 404; the number for a status without a name.
[[nodiscard]] std::string StatusName(int status);

}  // namespace tessaly::http
