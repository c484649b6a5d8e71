#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "devserver/server.h"
#include "platform/base/random.h"
#include "platform/http/client.h"

namespace tessaly::soak {

// Spoils one reply in ten. It is dropped, garbled or a 500, either before or after the server has applied the request;
// or it is late, so that others overtake it. Under the driver, a seed gives the same faults each time.
class FaultyNetwork {
public:
    explicit FaultyNetwork(std::uint64_t seed);

    // This must outlive the server.
    void Attach(devserver::Server& server);
    // While it is mended there are no further faults. Replies that are late already stay so.
    void SetMended(bool value);

    // The faults so far, and the requests by path.
    [[nodiscard]] std::string Summary() const;

private:
    enum Fault { kDropped, kGarbled, kServerError, kDelayed, kFaultKinds };

    devserver::Reply Serve(const devserver::Call& call, const std::function<devserver::Reply()>& serve);
    [[nodiscard]] devserver::Reply Garble(std::string json);
    int FramesLate(const http::Response& response);

    mutable std::mutex mutex;  // Guards everything below.
    Random serverDice;
    Random clientDice;
    bool mended = false;
    std::array<int, kFaultKinds> faults{};
    std::map<std::string, int> requests;
    http::Lag lag;
};

}  // namespace tessaly::soak
