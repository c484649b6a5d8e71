#include "economy/cash/cash_port.h"

#include "economy/cash/cash_mediator.h"

namespace tessaly {

void CashPort::RefreshCashPage() {
    CashMediator::Instance().RequestMainCashInfo();
}

void CashPort::OnCashOutPaid(Money amount) {
    CashMediator::Instance().FakeDrawCacheSuccess(amount);
}

}  // namespace tessaly
