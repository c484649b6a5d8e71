#include "economy/cash/cash_port.h"

#include "economy/cash/cash_mediator.h"

namespace tessaly {

void CashPort::RefreshCashPage() {
    CashMediator::Instance().RequestMainCashInfo();
}

void CashPort::OnCashOutPaid(std::int64_t hundredths) {
    CashMediator::Instance().FakeDrawCacheSuccess(hundredths);
}

}  // namespace tessaly
