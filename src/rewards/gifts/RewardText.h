#pragma once

#include <string>
#include <string_view>

namespace Tavimo::Runtime::Reward {

/// Amounts as the player reads them: "N0" groups thousands with commas ("12,500"), "Dn" pads to n digits, and any
/// other format (the empty one included) writes the plain number.
std::string FormatAmount(long long amount, std::string_view format = "N0");

}  // namespace Tavimo::Runtime::Reward
