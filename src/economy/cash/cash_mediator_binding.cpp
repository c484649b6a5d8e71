// How CashMediator binds the player's WeChat and Alipay accounts.

#include <utility>

#include "economy/cash/binding_windows.h"
#include "economy/cash/cash_mediator.h"
#include "economy/cash/cash_record.h"
#include "economy/member/quan_yi_mediator.h"
#include "game/net/http_net_setting.h"
#include "game/net/net.h"
#include "game/notice/notice_mgr.h"
#include "game/state/game_data.h"
#include "game/state/game_mgr.h"
#include "game/util/services.h"
#include "protocol/message_type.h"
#include "protocol/player_replies.h"
#include "protocol/requests.h"
#include "sdk/bridge/host_records.h"
#include "sdk/host_data.h"
#include "sdk/tavo.h"
#include "ui/ui_manager.h"

namespace tessaly {
namespace {

using Action = CashMediator::Action;

// Calling an empty std::function throws std::bad_function_call, so each callback that a caller may
// leave out goes through here.
void Run(const Action& action) {
    if (action) action();
}

// The answer is judged only by whether a reply arrived: null means not bound. `callback` is called
// without a test, so it must not be empty.
void RequestBindWeiXin(const RequestWeiXinBindData& data, CashMediator::Answer callback) {
    Net::Request<NoDataReceiveData>(MessageType::BindWeiXin, data, [callback = std::move(callback)](const auto* reply) {
        callback(reply != nullptr);
    });
}

// The player is marked as bound before the event and `success` run, so that both already find the
// account bound.
void OnBindWeiXin(bool bound, const Action& success, const Action& fail) {
    if (!bound) return Run(fail);
    Player().IsBind = true;
    NoticeMgr::Instance().Show("微信账号绑定成功");
    Events().Dispatch(EventDefine::BindWXSuccess);
    Run(success);
}

// A login without an openId counts as a failure, and no request is sent. The name and icon are
// stored before the server answers, so they stay even when the binding then fails.
void OnLoginSuccess(const PlatformData& data, const Action& success, const Action& fail) {
    if (data.openId.empty()) return Run(fail);
    HttpNetSetting::Instance().NickName = data.userInfo.nickName;
    HttpNetSetting::Instance().IconUrl = data.userInfo.iconUrl;
    RequestBindWeiXin({data.openId, data.unionId, data.userInfo.nickName, data.userInfo.iconUrl},
                      [=](bool bound) { OnBindWeiXin(bound, success, fail); });
}

// Both callbacks are captured by value, since the login may answer after this call has returned.
// Only a successful login closes the prompt here, and it does so once the bind request is made,
// without waiting for its answer.
void LoginWeChat(const Action& success, const Action& fail) {
    LoginPlatformInfo login;
    login.LoginError = [fail](int) { Run(fail); };
    login.LoginSuccess = [=](const PlatformData& data) {
        OnLoginSuccess(data, success, fail);
        Ui().Close<WinLoginWXTips>();
    };
    Tavo::PlatformBridge().LoginPlatform(login);
}

// Here the prompt closes before the authorisation starts, so it is gone whatever the outcome.
void AuthoriseAlipay(const Action& success, const Action& fail) {
    Ui().Close<WinLoginWXTips>();
    QuanYiMediator::Instance().Auth([=](bool bound) {
        if (!bound) return Run(fail);
        Player().IsBindQuanYiAlipay = true;
        NoticeMgr::Instance().Show("支付宝账号绑定成功");
        Run(success);
    });
}

}  // namespace

void CashMediator::DrawCashFilterBindWX(Action callBack) {
    // `callBack` is copied into the failure path too, because the window shown there needs it for
    // the next try.
    LoginByBindWX(callBack, [callBack] {
        Ui().Show<WinTipForBindWX>(ShowTipForBindWXData{DrawCashType::WX, callBack});
    });
}

void CashMediator::DrawCashFilterBindAlipay(const Action& callBack) {
    // With one callback for both outcomes, `callBack` isn't told which it was and must read the
    // player's state if that matters.
    LoginByBindQuanYiAlipay(callBack, callBack);
}

void CashMediator::LoginByBindWX(Action successCallBack, Action failCallBack) {
    // For a bound account the callback runs before this method returns, so a caller must be ready
    // for it by then.
    if (GameMgr::Instance().CheckIsBindWX()) return Run(successCallBack);
    Ui().Show<WinLoginWXTips>(
        WinLoginWXTipsData{DrawCashType::WX, [=] { LoginWeChat(successCallBack, failCallBack); }});
}

void CashMediator::LoginByBindQuanYiAlipay(Action successCallback, Action failCallback) {
    if (GameMgr::Instance().CheckIsBindQuanYiAlipay()) return Run(successCallback);
    Ui().Show<WinLoginWXTips>(
        WinLoginWXTipsData{DrawCashType::Alipay, [=] { AuthoriseAlipay(successCallback, failCallback); }});
}

}  // namespace tessaly
