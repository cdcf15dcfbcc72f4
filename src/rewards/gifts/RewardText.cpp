/*
 * Builds the digits of the amount without its sign, groups or pads them as the format asks, and
 * puts the minus sign on last.
 */
#include "rewards/gifts/RewardText.h"

#include <fmt/format.h>

#include <charconv>

namespace Tavimo::Runtime::Reward {
namespace {

constexpr int GROUP_DIGITS = 3;

}  // namespace

std::string FormatAmount(long long amount, std::string_view format) {
    const bool negative = amount < 0;
    // Negating in unsigned arithmetic keeps the smallest long long well defined, as its positive
    // counterpart does not fit the signed type.
    std::string digits =
        std::to_string(negative ? -static_cast<unsigned long long>(amount) : static_cast<unsigned long long>(amount));
    if (format == "N0" || format == "N" || format == "n0") {
        // Going from the right keeps the positions still to come valid: "1234567" gets a comma at
        // 4, then at 1.
        for (int at = static_cast<int>(digits.size()) - GROUP_DIGITS; at > 0; at -= GROUP_DIGITS) {
            digits.insert(static_cast<size_t>(at), ",");
        }
    } else if (format.size() > 1 && (format[0] == 'D' || format[0] == 'd')) {
        size_t width = 0;
        const auto [end, error] = std::from_chars(format.data() + 1, format.data() + format.size(), width);
        // The width counts digits only, so "D5" turns -42 into "-00042"; trailing characters, as
        // in "D5x", leave the number plain.
        if (error == std::errc() && end == format.data() + format.size() && width > digits.size()) {
            digits.insert(0, width - digits.size(), '0');
        }
    }
    return negative ? "-" + digits : digits;
}

}  // namespace Tavimo::Runtime::Reward
