/*
 * Builds a panel of developer commands from one static table, with a button for each entry.
 * Pressing a button closes the panel first if its entry says so, then runs the entry's function,
 * which goes to the board, the member mediator, the cash mediator, the network or another window.
 * A new command needs only a new row in the table.
 */
#include "economy/debug/win_gm.h"

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "economy/cash/cash_mediator.h"
#include "economy/cash/cash_record.h"
#include "economy/fly/win_get_virtual_reward.h"
#include "economy/member/offer_windows.h"
#include "economy/member/quan_yi_mediator.h"
#include "economy/member/win_level_turn_table.h"
#include "economy/member/win_quan_yi.h"
#include "framework/core/log_util.h"
#include "game/net/net.h"
#include "game/ports/board_debug_port.h"
#include "platform/base/port.h"
#include "protocol/base_net_receive_data.h"
#include "protocol/cash_replies.h"
#include "protocol/message_type.h"
#include "protocol/money.h"
#include "protocol/requests.h"
#include "ui/bindings/fui_GMButton.h"
#include "ui/ui_manager.h"
#include "ui/window.h"

namespace tessaly {
namespace {

// Amounts for the test commands: 30 and 40 yuan for the made-up unpaid records, one hundredth of a
// yuan for the real request, and 100 yuan for the reward window.
constexpr Money kUnpaidWeChat = Money::Yuan(30);
constexpr Money kUnpaidAlipay = Money::Yuan(40);
constexpr Money kTestCashOut = Money::Hundredths(1);
constexpr Money kVirtualReward = Money::Yuan(100);

enum class Panel { Stays, Closes };

// The function is a plain pointer, so an entry may be a free function or a lambda without
// captures. That also lets the whole table be constexpr.
struct Command {
    std::string_view title;
    Panel panel;
    void (*run)();
};

IBoardDebugPort& Board() {
    return Port<IBoardDebugPort>::Get();
}

QuanYiMediator& Members() {
    return QuanYiMediator::Instance();
}

// The returned function keeps only a view of the prefix and may run long after this call, so the
// prefix must outlive it. The string literals passed here do.
std::function<void(bool)> LogAnswer(std::string_view prefix) {
    return [prefix](bool answer) { LogUtil::Log(fmt::format("{}{}", prefix, answer ? "True" : "False")); };
}

// The record is marked as a test, for it was never the server's.
void RecordUnpaid(Money money, DrawCashType channel) {
    // The two steps depend on each other: this call has to append its record to the MainCash list
    // before it returns, since the code below marks whatever stands last there.
    CashMediator::Instance().ShowCashOutSuccess(money, CashRecordType::MainCash, channel == DrawCashType::Alipay,
                                                /*isFalse=*/true, /*titleType=*/0, /*isShowWin=*/true);
    // Bound by reference, since the mark must land in the list that SaveCashRecords writes; a copy
    // would take the mark and be dropped.
    std::vector<CashLogVO>& records = LoadCashRecords()[CashRecordType::MainCash];
    if (records.empty()) return;
    records.back().test = true;
    if (!SaveCashRecords()) LogUtil::LogError("The test record could not be saved");
}

void TestCashOut() {
    Net::Request<BaseNetReceiveData>(MessageType::CashTest, RequestCashTestData{kTestCashOut},
                                     [](const BaseNetReceiveData* reply) {
                                         // A null reply counts as failure and logs "False". After
                                         // any other reply the cash state is requested again, so
                                         // that the game learns what the cash-out changed.
                                         LogAnswer("")(reply != nullptr);
                                         if (reply) CashMediator::Instance().RequestMainCashInfo();
                                     });
}

// Paying and signing go through their offers, since not even this panel may charge without a tick.
// A path is always published with the same record, so the two bare requests read the usual ones.
constexpr Command kCommands[] = {
    {"直接通关", Panel::Closes, [] { Board().QuickPass(); }},
    {"微信假提现记录", Panel::Closes, [] { RecordUnpaid(kUnpaidWeChat, DrawCashType::WX); }},
    {"支付宝假提现记录", Panel::Closes, [] { RecordUnpaid(kUnpaidAlipay, DrawCashType::Alipay); }},
    {"提现0.01", Panel::Stays, TestCashOut},
    {"WinGetVirtualReward", Panel::Closes,
     [] { Ui().Show<WinGetVirtualReward>(GetVirtualRewardData{kVirtualReward}); }},
    {"用道具", Panel::Stays, [] { Board().TryMoveOut(); }},
    {"WinQuanYi1", Panel::Closes, [] { Ui().Show<WinQuanYi>(); }},
    {"WinInflatedRed", Panel::Closes, [] { Ui().Show<WinInflateRed>(); }},
    {"OpenAuth", Panel::Closes, [] { Members().Auth(LogAnswer("Auth ")); }},
    {"OpenPay", Panel::Closes, [] { Ui().Show<WinVip>(); }},
    {"OpenSign", Panel::Closes, [] { Ui().Show<WinSign>(); }},
    {"HadSign", Panel::Closes, [] { Net::Request<HadSignReceiveData>(MessageType::HadSign); }},
    {"GetSign_0", Panel::Closes, [] { Net::Request<SignStateReceiveData>(MessageType::GetSignState); }},
    {"解锁花盆", Panel::Stays, [] { Board().Unlock(); }},
    {"打开转盘", Panel::Closes, [] { Ui().Show<WinLevelTurnTable>(); }},
    {"会员协议", Panel::Stays, [] { Members().ShowVipProtocol(); }},
    {"自动续费协议", Panel::Stays, [] { Members().ShowRenewalProtocol(); }},
};

}  // namespace

void WinGM::AddGMButton(std::string_view title, std::function<void()> callback) {
    fui_GMButton& button = view->List->AddChild(fui_GMButton::CreateInstance());
    button.SetTitle(title);
    button.OnClick().Set(std::move(callback));
}

void WinGM::OnInitialize() {
    view->btn_close->OnClick().Add({this, &WinGM::Close});
    for (const Command& command : kCommands) {
        // Holds a reference to the table entry, which stays valid because kCommands has static
        // storage; the loop variable is itself only a reference to it.
        AddGMButton(command.title, [this, &command] {
            // The panel goes before the command runs, so that a window opened by the command does
            // not come up with the panel still there. Commands marked Stays can be pressed
            // repeatedly.
            if (command.panel == Panel::Closes) Close();
            command.run();
        });
    }
}

void WinGM::OnShow() {
    Window::OnShow();
    // Asked of the board at each showing, because the number of block types can differ between two
    // openings.
    view->blockType->SetText(fmt::format("当前块种类: {}", Board().GetBlockTypeNum()));
}

}  // namespace tessaly
