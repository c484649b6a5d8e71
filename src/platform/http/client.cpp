/*
 * Runs HTTP transfers on a thread of each client's own and hands the results to the thread that
 * polls. Send() puts an Exchange in the waiting queue, the worker keeps it in a map while libcurl
 * is busy with it and then puts it in the finished queue, from which Poll() collects it to run its
 * callback. An exchange belongs to whichever thread holds its pointer, so the mutex guards no more
 * than the two queues.
 */
#include "platform/http/client.h"

#include <curl/curl.h>

#include <atomic>
#include <cstddef>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/http/url.h"

namespace tessaly::http {
namespace {

constexpr long kMaxRedirects = 10;
constexpr int kLongestSleepMs = 60'000;

std::atomic<int> inFlight = 0;
// A count, not a flag, so that scopes may overlap.
std::atomic<int> inOrderScopes = 0;
thread_local Lag::Polls lag;

void LeaveFlight(int count) {
    inFlight -= count;
    inFlight.notify_all();
}

// One request on its way. The callback is only carried: the sending thread alone runs or destroys it.
struct Exchange {
    void Prepare();

    // Returning 0 for a chunk that has bytes makes libcurl abort with CURLE_WRITE_ERROR. With a
    // limit of 10 and 8 bytes stored, 2 more fit, while 3 more would make 11 and are refused.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& exchange = *static_cast<Exchange*>(self);
        if (exchange.response.body.size() + count > exchange.request.maxBodySize) return 0;
        exchange.response.body.append(bytes, count);
        return count;
    }

    // libcurl holds pointers into this object until the handle is closed, to the POST body among
    // them, so an exchange must not move in memory.
    Request request;
    Client::Callback callback;
    Response response;
    int pollsToSitOut = 0;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> handle{nullptr, curl_easy_cleanup};
};

void Exchange::Prepare() {
    handle.reset(curl_easy_init());
    CURL* curl = handle.get();
    const Destination destination = DestinationOf(request.url);
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, destination.secure ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Keeps libcurl from using signals for its timeouts, which do not mix with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    if (destination.loopback) curl_easy_setopt(curl, CURLOPT_PROXY, "");
    if (request.method == Method::Post) {
        // On a kept-alive connection that proves dead once the request is out, libcurl sends the request again by
        // itself, although the server may have acted on it. A new connection is never sent again, so a POST, which
        // may move money, goes out once: the caller alone decides to send it again.
        curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
        // Without a size libcurl would measure the body with strlen() and stop at a zero byte.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
        headers.reset(curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()));
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    }
}

}  // namespace

class Client::Worker {
public:
    // The flag is set before the wakeup, or the thread could wake, see no flag and sleep again.
    // After the join the queues need no lock. What still waits or runs never passed Finish(), so
    // it leaves the count here; otherwise WaitUntilIdle() would block for good.
    ~Worker() {
        stopping = true;
        curl_multi_wakeup(multi);
        thread.join();
        for (const auto& [handle, exchange] : running) curl_multi_remove_handle(multi, handle);
        curl_multi_cleanup(multi);
        LeaveFlight(static_cast<int>(waiting.size() + running.size()));
    }

    // Counts first: the worker may finish the exchange as soon as it is queued, and its decrement
    // must not come before this increment.
    void Add(std::unique_ptr<Exchange> exchange) {
        ++inFlight;
        const std::lock_guard lock(mutex);
        waiting.push_back(std::move(exchange));
        curl_multi_wakeup(multi);
    }

    // Those whose callbacks are to run now.
    std::vector<std::unique_ptr<Exchange>> TakeDue() {
        while (auto exchange = TakeFrom(finished)) {
            // Asked once per exchange, when a poll first sees it, and outside the lock.
            if (lag) exchange->pollsToSitOut = lag(exchange->response);
            arrived.push_back(std::move(exchange));
        }
        std::vector<std::unique_ptr<Exchange>> due;
        for (auto& exchange : arrived) {
            // With 2 to sit out, the polls see 2, 1 and 0, so the third one delivers it. Zero or
            // less is due at once.
            if (exchange->pollsToSitOut-- <= 0) due.push_back(std::move(exchange));
        }
        std::erase(arrived, nullptr);
        return due;
    }

private:
    using Queue = std::deque<std::unique_ptr<Exchange>>;

    std::unique_ptr<Exchange> TakeFrom(Queue& queue) {
        const std::lock_guard lock(mutex);
        if (queue.empty()) return nullptr;
        auto exchange = std::move(queue.front());
        queue.pop_front();
        return exchange;
    }

    // Handles one message a round and sleeps only when there is none, so transfers that end
    // together are finished without a pause between them.
    void Run() {
        while (!stopping) {
            StartWaiting();
            int count = 0;
            curl_multi_perform(multi, &count);
            if (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
                // The result is copied out before Finish() removes the handle, which invalidates
                // the message.
                Finish(std::move(running.extract(message->easy_handle).mapped()), message->data.result);
            } else {
                // A wakeup sent before this call is not lost: it makes the poll return at once.
                curl_multi_poll(multi, nullptr, 0, kLongestSleepMs, nullptr);
            }
        }
    }

    void StartWaiting() {
        // Outside in-order scopes this drains the queue. Inside one it stops as soon as a request
        // runs; one that fails to start leaves `running` empty, so the next gets its turn.
        while (inOrderScopes == 0 || running.empty()) {
            auto exchange = TakeFrom(waiting);
            if (!exchange) return;
            exchange->Prepare();
            CURL* handle = exchange->handle.get();
            if (curl_multi_add_handle(multi, handle) == CURLM_OK) {
                running.emplace(handle, std::move(exchange));
            } else {
                Finish(std::move(exchange), CURLE_FAILED_INIT);
            }
        }
    }

    // Queues the exchange before lowering the count, so that once WaitUntilIdle() returns, the
    // next Poll() finds the response.
    void Finish(std::unique_ptr<Exchange> exchange, CURLcode result) {
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(exchange->handle.get(), CURLINFO_RESPONSE_CODE, &status);
            // A 404 lands here too: the exchange itself worked, so `error` stays empty.
            exchange->response.status = static_cast<int>(status);
        } else {
            const bool tooLarge = result == CURLE_WRITE_ERROR;
            // Replacing the whole response drops a body that was cut short and leaves the status
            // at zero.
            exchange->response = {.error = tooLarge ? "The reply is too large" : curl_easy_strerror(result),
                                  .tooLarge = tooLarge};
        }
        curl_multi_remove_handle(multi, exchange->handle.get());
        exchange->handle.reset();
        {
            const std::lock_guard lock(mutex);
            finished.push_back(std::move(exchange));
        }
        LeaveFlight(1);
    }

    // The static makes the global setup run once, even when clients on several threads start
    // together.
    static CURLM* NewMulti() {
        static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
        return kStarted == CURLE_OK ? curl_multi_init() : nullptr;
    }

    CURLM* multi = NewMulti();
    std::map<CURL*, std::unique_ptr<Exchange>> running;  // The worker's thread only.
    std::vector<std::unique_ptr<Exchange>> arrived;      // The sending thread only.
    std::mutex mutex;                                    // Guards the two queues.
    Queue waiting;
    Queue finished;
    std::atomic<bool> stopping = false;
    // Stays last: members are initialized in order, and Run() uses the others as soon as the
    // thread starts.
    std::thread thread{[this] { Run(); }};
};

Client::Client() = default;

Client::~Client() = default;

void Client::Send(Request request, Callback callback) {
    if (!worker) worker = std::make_unique<Worker>();
    auto exchange = std::make_unique<Exchange>();
    exchange->request = std::move(request);
    exchange->callback = std::move(callback);
    worker->Add(std::move(exchange));
}

void Client::Poll() {
    if (!worker) return;
    // Taken out first, so that what a callback sends is answered by a later Poll(), however quick the server is.
    for (const auto& exchange : worker->TakeDue()) {
        try {
            if (exchange->callback) exchange->callback(std::move(exchange->response));
        } catch (const std::exception& error) {
            Log::Error(std::string("An HTTP callback failed: ") + error.what());
        }
    }
}

void WaitUntilIdle() {
    // A wakeup may only mean a step from 2 to 1, so the loop reads the count again until it is
    // zero.
    for (int count = inFlight; count != 0; count = inFlight) inFlight.wait(count);
}

InOrder::InOrder() {
    ++inOrderScopes;
}

InOrder::~InOrder() {
    --inOrderScopes;
}

Lag::Lag(Polls polls) {
    lag = std::move(polls);
}

Lag::~Lag() {
    lag = nullptr;
}

bool IsSecureOrLoopback(const std::string& url) {
    const Destination destination = DestinationOf(url);
    return destination.secure || destination.loopback;
}

// A status missing from the table comes back as digits: 418 gives "418".
std::string StatusName(int status) {
    constexpr std::pair<int, const char*> kNames[] = {{200, "OK"},
                                                      {204, "NoContent"},
                                                      {301, "MovedPermanently"},
                                                      {302, "Found"},
                                                      {304, "NotModified"},
                                                      {400, "BadRequest"},
                                                      {401, "Unauthorized"},
                                                      {403, "Forbidden"},
                                                      {404, "NotFound"},
                                                      {405, "MethodNotAllowed"},
                                                      {408, "RequestTimeout"},
                                                      {417, "ExpectationFailed"},
                                                      {429, "TooManyRequests"},
                                                      {500, "InternalServerError"},
                                                      {501, "NotImplemented"},
                                                      {502, "BadGateway"},
                                                      {503, "ServiceUnavailable"},
                                                      {504, "GatewayTimeout"}};
    for (const auto& [code, name] : kNames) {
        if (code == status) return name;
    }
    return std::to_string(status);
}

}  // namespace tessaly::http
