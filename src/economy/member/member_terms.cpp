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

// A key "cancel" that older configurations shared between both routes is not read: its words may speak of the other
// route, so a subscription is offered only with a text of its own.
struct ConfiguredTerms {
    Money pay_price;
    int pay_days = 0;
    Money sign_price;
    std::string sign_period;
    std::string sign_cancel;

    void Fields(RecordIo& io) {
        io("pay_price", pay_price)("pay_days", pay_days)("sign_price", sign_price)("sign_period", sign_period);
        io("sign_cancel", sign_cancel);
    }
};

}  // namespace

std::optional<MemberTerms> MemberTerms::Of(MemberRoute route) {
    const auto terms = Tavo::TavoConfig().Get<ConfiguredTerms>("member_terms");
    if (!terms) return std::nullopt;

    const bool renews = route == MemberRoute::Sign;
    const Money amount = renews ? terms->sign_price : terms->pay_price;
    const std::string period = renews ? std::string(Trim(terms->sign_period)) : fmt::format("{}天", terms->pay_days);
    const bool complete = renews ? !period.empty() && !Trim(terms->sign_cancel).empty() : terms->pay_days > 0;
    if (amount <= Money() || !complete) return std::nullopt;

    const std::string cost = fmt::format("{}/{}", amount.YuanText(), period);
    return MemberTerms{
        .amount = amount,
        .period = period,
        .cost = cost,
        .kind = renews ? "自动续费" : "一次性",
        .price = "会员价格：" + cost,
        .renewal = renews ? fmt::format("到期自动续费，每{}扣款，直到取消", period) : "一次性付款，到期不会自动续费",
        .cancel = renews ? "取消方式：" + std::string(Trim(terms->sign_cancel)) : "",
        .lapse = renews ? "" : fmt::format("{}后会员到期，不再扣款", period),
        .action = fmt::format("{}会员 {}", renews ? "订阅" : "购买", cost)};
}

}  // namespace tessaly
