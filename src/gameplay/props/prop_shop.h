#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "framework/events/event.h"
#include "gameplay/rules/props.h"

namespace tessaly {

struct PropReceiveData;

// The client's copy of the server's prop counters, each by `PropIndex`.
struct GamePropData {
    using Counts = std::array<int, kPropCount>;

    // Obtained on this board.
    Counts GetPropCountArray{};
    // Held.
    Counts PropCountArray{};
    // How many may be obtained on one board. Negative: any number.
    Counts MaxCount{};
};

// Both are -1 for a prop without a limit, and while the counters are unknown.
struct PropAllowance {
    int obtained = -1;
    int max = -1;

    [[nodiscard]] bool IsLimited() const { return max >= 0; }
    // How many more may be obtained; never below 0, and 0 without a limit.
    [[nodiscard]] int Left() const { return std::max(max - obtained, 0); }
};

// The props as the server keeps them: how many the player holds, how more are obtained, and spending one. Until the
// first counters have arrived nothing is held and nothing can be obtained. Every change raises PropCountChanged, and an
// obtained prop raises it once more with its index.
class PropShop {
public:
    using Done = std::function<void(bool success)>;

    // Starts following the counters, and asks for them.
    void Start();

    [[nodiscard]] bool IsKnown() const { return gamePropData.has_value(); }
    [[nodiscard]] bool ExistProp(int index) const;
    [[nodiscard]] bool CanAddProp(int index) const;
    [[nodiscard]] bool CanReLife() const { return CanAddProp(kReviveProp); }
    [[nodiscard]] PropAllowance GetRemainingCropCount(int index) const;

    static void RequestPropMain(Done done = {});
    // Starts the counts of a new board. `done` learns whether the server did so; the counters are read again after it.
    static void ResetProp(Done done = {});
    // Spends one prop. The counters are read again after `done`.
    static void RequestUseProp(int index, Done done);
    // The same as a request with this id, which a request sent again carries too. `answered` is false when no answer
    // came, so that the server may have spent the prop or not.
    static void RequestUseProp(int index, const std::string& requestId,
                               std::function<void(bool spent, bool answered)> done);

    // These obtain a prop by a video or for diamonds. `done` is not called while the counters are unknown, nor for a
    // video that is refused or skipped. The price in diamonds is the server's to check.
    void RequestAddProp(int index, Done done) const;
    void RequestDiamondAddProp(int index, Done done) const;
    // Shows the revive's video, and tells `done` that it was watched, under the same terms. Nothing is obtained yet:
    // the caller buys the revive with RequestRevive.
    void ReLifeByVideo(bool hasRed, Done done) const;
    // Buys the revive, for diamonds or for the video just watched, with a request id that a request sent again carries
    // too. `answered` is false when no answer came, so that the server may have taken the revive or not.
    static void RequestRevive(bool byVideo, const std::string& requestId,
                              std::function<void(bool obtained, bool answered)> done);

private:
    void OnPropUpdate(const PropReceiveData& reply);

    std::optional<GamePropData> gamePropData;
};

// The prop's name as the player reads it. Empty for the revive.
[[nodiscard]] const char* PropName(int index);

namespace EventDefine {

// The prop counts have changed; it carries the prop just obtained, if one was.
inline constexpr BusEvent<std::optional<int>> PropCountChanged{853};

}  // namespace EventDefine

}  // namespace tessaly
