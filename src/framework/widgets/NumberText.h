#pragma once

#include <string>

namespace Brackwell::Runtime {

/// `value` in decimal with its digits grouped by three, as counters show them: 1150 reads "1,150", -2500 "-2,500".
std::string GroupedNumber(int value);

}  // namespace Brackwell::Runtime
