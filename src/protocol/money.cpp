#include "protocol/money.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/record.h"

namespace tessaly {

Money Money::FromWireNumber(double yuan) {
    if (!std::isfinite(yuan) || std::abs(yuan) > kWireLimitInYuan)
        throw JsonError("an amount of money is out of range");
    // The shortest digits that read back as this double, "d.ddde±xx", are the ones that its sender wrote.
    char text[32];
    const auto written = std::to_chars(std::begin(text), std::end(text), std::abs(yuan), std::chars_format::scientific);
    const std::string_view scientific(text, written.ptr);
    const std::size_t mark = scientific.find('e');
    std::string digits(scientific.substr(0, mark));
    std::erase(digits, '.');
    int exponent = 0;
    std::from_chars(scientific.data() + mark + 1 + (scientific[mark + 1] == '+'), scientific.data() + scientific.size(),
                    exponent);

    // The digits down to the hundredths, then the first one after them decides.
    const int kept = exponent + 3;
    std::int64_t whole = 0;
    for (int i = 0; i < kept; ++i) whole = whole * 10 + (i < std::ssize(digits) ? digits[i] - '0' : 0);
    if (kept >= 0 && kept < std::ssize(digits) && digits[kept] >= '5') ++whole;
    return Money(yuan < 0 ? -whole : whole);
}

double Money::ToWireNumber() const {
    // Both are exact, so the quotient is the double nearest to the amount, which the shortest text writes as it is.
    return static_cast<double>(hundredths) / 100;
}

Money Money::Share(double percent) const {
    constexpr std::int64_t kWholeInBasisPoints = 10'000;
    if (std::isnan(percent) || percent < 0 || percent > 100)
        throw std::domain_error("a share lies between 0 and 100 percent");
    // Wide enough that no amount makes the product overflow.
    __extension__ using Wide = __int128;
    const auto basisPoints = static_cast<Wide>(std::llround(percent * 100));
    return Money(static_cast<std::int64_t>(hundredths * basisPoints / kWholeInBasisPoints));
}

std::string Money::Text() const {
    const std::uint64_t size = hundredths < 0 ? 0 - static_cast<std::uint64_t>(hundredths) : hundredths;
    return fmt::format("{}{}.{:02}", hundredths < 0 ? "-" : "", size / 100, size % 100);
}

std::string Money::YuanText() const {
    return Text() + "元";
}

std::string Money::ShortText() const {
    std::string text = Text();
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

void MoneyUnit::ReadFrom(const Json& json, Money& amount) const {
    if (record_detail::IsNull(json)) return;
    const std::int64_t limit = Money::kWireLimitInYuan * 100 / hundredths;
    amount = Money::Hundredths(record_detail::ReadInteger(json, -limit, limit) * hundredths);
}

void MoneyUnit::WriteTo(Json& json, Money amount) const {
    if (amount.InHundredths() % hundredths != 0) throw JsonError("an amount is no whole number of its unit");
    record_detail::WriteInteger(json, amount.InHundredths() / hundredths);
}

}  // namespace tessaly
