#include "framework/widgets/NumberText.h"

#include <cstdint>
#include <cstdlib>

namespace Brackwell::Runtime {

std::string GroupedNumber(int value) {
    // Widened first: the lowest int has no positive counterpart.
    std::string digits = std::to_string(std::llabs(static_cast<int64_t>(value)));
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<size_t>(at), ",");
    }
    return value < 0 ? "-" + digits : digits;
}

}  // namespace Brackwell::Runtime
