/*
 * Passes the level menu's requests on to the mediators and windows that carry them out, and keeps
 * no state of its own. The answer about signing in is therefore worked out anew at each call.
 */
#include "economy/level_menu_port.h"

#include <functional>
#include <utility>

#include "economy/cash/cash_mediator.h"
#include "economy/debug/win_gm.h"
#include "economy/settings/win_setting.h"
#include "economy/sign_in/sign_in_mediator.h"
#include "economy/sign_in/win_sign_in.h"
#include "economy/tasks/win_task.h"
#include "ui/ui_manager.h"

namespace tessaly {

void LevelMenuPort::RequestMainCashInfo(std::function<void()> done) {
    // The callback is moved on and not run here, so the mediator decides when it is heard.
    CashMediator::Instance().RequestMainCashInfo(std::move(done));
}

bool LevelMenuPort::CheckCanSign() {
    return SignInMediator::Instance().IsDayDue();
}

void LevelMenuPort::ShowSignIn() {
    Ui().Show<WinSignIn>();
}

void LevelMenuPort::ShowTasks() {
    Ui().Show<WinTask>();
}

void LevelMenuPort::ShowSettings() {
    Ui().Show<WinSetting>();
}

void LevelMenuPort::ShowDebugPanel() {
    Ui().Show<WinGM>();
}

void LevelMenuPort::BindWeChat() {
    CashMediator::Instance().DrawCashFilterBindWX({});
}

}  // namespace tessaly
