#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/player.h"
#include "devserver/server.h"
#include "economy/cash/cash_record.h"
#include "economy/member/member_terms.h"
#include "economy/member/win_quan_yi.h"
#include "framework/persistence/save_util.h"
#include "platform/base/record.h"
#include "sdk/scripted_host.h"
#include "support/game_fixture.h"
#include "ui/ui_manager.h"

namespace tessaly {

// A player who has just passed level 3 with 50 yuan, of which a cash-out pays 1 yuan, or 5 to a member.
class CashFixture : public GameFixture {
protected:
    void BeforeBoot() override { host = &ScriptedHost::Install(); }

    // Boots up to the level screen. `change` has the last word on the player.
    void Enter(const std::function<void(devserver::Player&)>& change = {}) {
        Server().EditPlayer([&](devserver::Player& player) {
            player.level = 4;
            player.money = Money::Yuan(50);
            player.cashOffer = devserver::CashOffer{player.money, 3};
            if (change) change(player);
        });
        WaitForLevel();
    }

    // One list of records as the data file on the disk holds it, whatever the game holds in memory.
    static std::vector<CashLogVO> RecordsOnDisk(CashRecordType list) {
        const std::string key(kCashRecords.name);
        const auto save =
            SaveUtil::Load<std::map<std::string, RawJson>>(SaveUtil::CurrentSaveData() + "/LocalData/GameData.bytes");
        if (!save || !save->contains(key)) return {};
        return FromJsonText<CashRecords>(save->at(key).text)[list];
    }

    // Fails every save of the data file from now on, as a full or read-only disk does: a folder stands where its
    // temporary file is written. Gives the folder, which the test removes to let the saves through again.
    std::string BlockTheSave() {
        std::string blocker = SaveUtil::CurrentSaveData() + "/LocalData/GameData.bytes.tmp";
        std::filesystem::create_directories(blocker);
        AllowError("Local Data Save Failed");
        AllowError("存储错误");
        return blocker;
    }

    void WaitForLevel() {
        WaitForWindow("GameScene");
        Wait(2);
    }

    void OpenCashOut(MemberRoute route = MemberRoute::Sign) {
        Ui().Show<WinQuanYi>(WinQuanYiContext{Money::Yuan(50), 10, 2, static_cast<int>(route)});
        WaitForWindow("WinQuanYi");
    }

    // Passes the binding prompt.
    void AgreeToBind() {
        WaitForWindow("WinLoginWXTips");
        Tap("WinLoginWXTips", "Content.txtBtn");
        Tap("WinLoginWXTips", "Content.wxLogin");
    }

    // A server that does not say that its money is play money: the game takes it for real.
    static devserver::Interceptor AsRealMoney() {
        return [](const devserver::Call&, const auto& serve) {
            devserver::Reply reply = serve();
            if (const auto key = reply.body.find("\"playMoney\""); key != std::string::npos) reply.body[key + 1] = '_';
            return reply;
        };
    }

    // From now on that path gets this reply, without the server's rules, and all others the true one.
    void ReplyTo(std::string path, devserver::Reply reply) {
        Intercept([=](const devserver::Call& call, const auto& serve) { return call.path == path ? reply : serve(); });
    }

    void WaitForNotice(std::string_view text) {
        WaitUntil([&] { return Shows("WinNotice", text); }, text, 3);
    }

    [[nodiscard]] bool Reported(std::string_view text) const {
        return std::ranges::any_of(host->events, [&](const auto& event) { return event.find(text) != event.npos; });
    }

    [[nodiscard]] bool Played(std::string_view sound) const {
        return std::ranges::any_of(sounds, [&](const auto& name) { return name.find(sound) != name.npos; });
    }

    [[nodiscard]] static std::vector<CashLogVO>& Records() { return LoadCashRecords()[CashRecordType::MainCash]; }

    ScriptedHost* host = nullptr;
};

}  // namespace tessaly
