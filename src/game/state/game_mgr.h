#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/core/singleton.h"
#include "framework/events/event.h"
#include "framework/net/net_result.h"
#include "game/state/game_data.h"
#include "protocol/money.h"
#include "protocol/player_replies.h"

namespace tessaly {

// A reward that the server has granted.
struct AddRewardData {
    Money RedCoin;
    int WxCoin = 0;  // Diamonds.
    // The caller presents the reward itself, so a credit without OnlyFly does not run Callback.
    bool ShowGetRewardWindow = false;
    std::function<void()> Callback;
    int WinGetRewardType = 0;
    bool OnlyFly = false;  // The reward flies to the counters, and Callback waits for that.
};

// The player's state and the server's clock. It follows the login, home and end-of-video replies by itself, counts the
// day's playing time, and is where every reward is credited.
class GameMgr : public Singleton<GameMgr> {
public:
    // Does nothing. Calling it creates the manager, which has to be listening before the login.
    void Sync() {}

    [[nodiscard]] GameLocalData& Data();
    [[nodiscard]] GameRemoteData& RemoteData();

    // Epoch milliseconds: the server's time of the login plus the real time since. Before it, the device's clock.
    [[nodiscard]] std::int64_t NowTime();

    // Adds what is above zero to the balances and has the cash page refreshed. With nothing to add it only runs the
    // callback. So does a reward whose diamonds would pass the range of the balance: it is logged, nothing of it is
    // credited, and the balances are asked for.
    void AddCoin(AddRewardData reward);

    // Asks the server for the balances.
    void RequestHomeInfo();
    // The balances may no longer be the server's. They are asked for within a few seconds, and while the answers are
    // lost, less and less often, down to once a minute.
    void DoubtBalances() { balancesInDoubt = true; }
    // A reply has been read, so the server can be reached again: the balances are asked for at the usual pace.
    void OnReplyRead();
    // Starts watching for a new day, which resets the daily counters, and for doubts. To be called once.
    void InitDataTimer();
    // Notes, a moment later, that the player has come back on the account's second day.
    void GuideOpenGame();
    // No window is pushed on entering a level.
    void PushNormalWindow() {}

    [[nodiscard]] bool CheckIsBindAlipay() { return RemoteData().IsBindAlipay; }
    [[nodiscard]] bool CheckIsBindQuanYiAlipay() { return RemoteData().IsBindQuanYiAlipay; }
    [[nodiscard]] bool CheckIsBindWX() { return RemoteData().IsBind; }
    // Whether this login created the account.
    [[nodiscard]] bool IsNewPlayer();
    // Whether the account was created today.
    [[nodiscard]] bool IsFirstDay();

    // With exactly two decimals, for the ad figures; an amount of money has its own texts.
    [[nodiscard]] static std::string DotFormat(double value);

    int DailyPassCount = 0;
    bool IsGuide = false;

private:
    void OnInit() override;
    void OnUserLoginReceive(const UserLoginNetReceiveData& reply);
    void OnHomeReceive(const HomeInfoReceiveData& reply);
    void OnEndVideoReceive(const EndVideoNetReceiveData& reply);
    void OnSecond();
    void CheckNewDay();
    void CheckSecondDay();
    void CheckBalances();
    void OnBalanceAnswer(const NetResult<HomeInfoReceiveData>& result);
    void OnBalanceWaitOver();

    GameLocalData* data = nullptr;
    GameRemoteData* remoteData = nullptr;
    double loginRealTime = 0;
    bool balancesInDoubt = false;
    bool balanceRequestSent = false;  // Until it is answered.
    int balanceWaitTimer = 0;         // After a lost answer.
    float balanceWait = 0;            // Seconds of the last wait; 0 since a reply was read.
    std::optional<std::int64_t> lastSecondTime;
};

// What the server has said of the player.
[[nodiscard]] inline GameRemoteData& Player() {
    return GameMgr::Instance().RemoteData();
}

namespace EventDefine {

// The server's clock has passed dawn (true) or dusk (false).
inline constexpr BusEvent<bool> DayNightChange{852};

}  // namespace EventDefine

}  // namespace tessaly
