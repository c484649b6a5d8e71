/*
 * Passes both calls of the port straight to the CashMediator singleton, and keeps no state itself.
 */
#include "economy/cash/cash_port.h"

#include "economy/cash/cash_mediator.h"
#include "protocol/money.h"

namespace tessaly {

void CashPort::RefreshCashPage() {
    CashMediator::Instance().RequestMainCashInfo();
}

void CashPort::OnCashOutPaid(Money amount) {
    CashMediator::Instance().FakeDrawCacheSuccess(amount);
}

}  // namespace tessaly
