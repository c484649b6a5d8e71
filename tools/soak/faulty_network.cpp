/*
 * Decides the fate of replies in two places: Serve, on the server's side, drops, garbles or fails
 * them, and FramesLate, on the client's side, holds them back. Each side draws from its own dice,
 * so the order in which the two are called changes neither sequence.
 */
#include "soak/faulty_network.h"

#include <fmt/core.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "devserver/server.h"
#include "platform/http/client.h"

namespace tessaly::soak {
namespace {

// A roll has 10 * 4 = 40 outcomes. Three of them are faults in Serve and one is a delay in
// FramesLate, together about one reply in ten.
constexpr int kRepliesPerFault = 10;
constexpr int kInternalServerError = 500;
// The game's time-out, after which a late reply is a dropped one.
constexpr int kMostFramesLate = 300;

}  // namespace

FaultyNetwork::FaultyNetwork(std::uint64_t seed)
    : serverDice(seed), clientDice(serverDice.Next()), lag(std::bind_front(&FaultyNetwork::FramesLate, this)) {}

void FaultyNetwork::Attach(devserver::Server& server) {
    server.Intercept(std::bind_front(&FaultyNetwork::Serve, this));
}

void FaultyNetwork::SetMended(bool value) {
    // This comes before the lock, since a request still under way may need the same mutex in Serve
    // or FramesLate, and could then never finish.
    http::WaitUntilIdle();
    const std::scoped_lock lock(mutex);
    mended = value;
}

std::string FaultyNetwork::Summary() const {
    const std::scoped_lock lock(mutex);
    int total = 0;
    std::string paths;
    for (const auto& [path, count] : requests) {
        total += count;
        paths += fmt::format(" {}={}", path, count);
    }
    return fmt::format("{} replies: {} dropped, {} garbled, {} a 500, {} delayed\nrequests:{}", total, faults[kDropped],
                       faults[kGarbled], faults[kServerError], faults[kDelayed], paths);
}

devserver::Reply FaultyNetwork::Serve(const devserver::Call& call, const std::function<devserver::Reply()>& serve) {
    const std::scoped_lock lock(mutex);
    ++requests[call.path];
    const int fault = serverDice.Range(0, kRepliesPerFault * kFaultKinds);
    if (mended || fault >= kDelayed) return serve();

    ++faults[fault];
    const bool applied = serverDice.Range(0, 2) == 0;
    // A request that is not applied never reaches the server's own handling; the fixed text only
    // gives Garble something to cut.
    const std::string json = applied ? serve().body : R"({"error":0})";
    if (fault == kGarbled) return Garble(json);
    return {.status = fault == kDropped ? devserver::Reply::kDropped : kInternalServerError};
}

// Either the JSON inside a sound scrambling breaks off, or the wire carries something that cannot be unscrambled.
devserver::Reply FaultyNetwork::Garble(std::string json) {
    // The remainder is below the size, so at least one character goes: the 11 of the fixed text
    // become 0 to 10.
    json.resize(serverDice.Next() % json.size());
    if (serverDice.Range(0, 2) == 0) return {.body = json};
    return {.body = json + static_cast<char>(serverDice.Next()) + '%', .raw = true};
}

// The game may hear of a dropped reply at once, or only at its time-out.
int FaultyNetwork::FramesLate(const http::Response& response) {
    const std::scoped_lock lock(mutex);
    // This comes before the test of mended, so it holds then too, and it is not counted as a
    // delay.
    if (response.status == 0) return clientDice.Range(0, 2) * kMostFramesLate;
    if (mended || clientDice.Range(0, kRepliesPerFault * kFaultKinds) != 0) return 0;
    ++faults[kDelayed];
    return clientDice.Range(1, kMostFramesLate);
}

}  // namespace tessaly::soak
