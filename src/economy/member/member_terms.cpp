#include "economy/member/member_terms.h"

#include <fmt/core.h>

#include <optional>
#include <string>

#include "platform/base/record.h"
#include "platform/base/text.h"
#include "protocol/money.h"
#include "sdk/tavo.h"

namespace tessaly {
namespace {

struct ConfiguredTerms {
    Money pay_price;
    int pay_days = 0;
    Money sign_price;
    std::string sign_period;
    std::string cancel;

    void Fields(RecordIo& io) {
        io("pay_price", pay_price)("pay_days", pay_days)("sign_price", sign_price)("sign_period", sign_period);
        io("cancel", cancel);
    }
};

}  // namespace

std::optional<MemberTerms> MemberTerms::Of(MemberRoute route) {
    const auto terms = Tavo::TavoConfig().Get<ConfiguredTerms>("member_terms");
    if (!terms || Trim(terms->cancel).empty()) return std::nullopt;

    const bool renews = route == MemberRoute::Sign;
    const Money amount = renews ? terms->sign_price : terms->pay_price;
    const bool hasPeriod = renews ? !Trim(terms->sign_period).empty() : terms->pay_days > 0;
    if (amount <= Money() || !hasPeriod) return std::nullopt;

    const std::string period = renews ? terms->sign_period : fmt::format("{}天", terms->pay_days);
    const std::string price = fmt::format("{}/{}", amount.YuanText(), period);
    return MemberTerms{
        .price = "会员价格：" + price,
        .renewal = renews ? fmt::format("到期自动续费，每{}扣款，直到取消", period) : "一次性付款，到期不会自动续费",
        .cancel = "取消方式：" + terms->cancel,
        .action = fmt::format("{}会员 {}", renews ? "订阅" : "购买", price)};
}

}  // namespace tessaly
