#pragma once

#include <functional>

namespace tessaly {

struct GameAdInfoNetReceiveData;
struct RequestGameAdInfoData;

// The port through which the SDK tells the game server about ads. With nothing plugged in, nothing is reported.
class IAdRevenueReporter {
public:
    using Accepted = std::function<void(const GameAdInfoNetReceiveData&)>;

    virtual ~IAdRevenueReporter() = default;

    // Whether the login has brought the key that a report is scrambled with.
    [[nodiscard]] virtual bool HasLoginKey() const = 0;

    // Sends the report once. `accepted` runs only for a reply with status 200 and no error.
    virtual void Report(const RequestGameAdInfoData& request, Accepted accepted) = 0;

    // The videos that the server has counted for the player in all, which a host is told with an interstitial.
    [[nodiscard]] virtual int VideoCount() const = 0;
};

}  // namespace tessaly
