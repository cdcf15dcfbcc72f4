/*
 * Converts colours to and from text using the enumeration's own description, so a new enumerator
 * gets its name here without a table to update.
 */
#include "board/data/HexColor.h"

#include <charconv>

namespace Tavimo::Runtime {

std::string_view ColorName(HexColor color) {
    const char* name = boost::describe::enum_to_string(color, nullptr);
    return name ? name : "NONE";
}

bool ParseColor(std::string_view text, HexColor& color) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be digits to count as a number: "2" gives RED, while "2x" goes on to the
    // name search.
    if (error == std::errc() && end == text.data() + text.size()) {
        // A number outside 0 to 9 fails at once and leaves `color` untouched.
        if (number < 0 || number >= HEX_COLOR_COUNT) {
            return false;
        }
        color = static_cast<HexColor>(number);
        return true;
    }
    // `mp_for_each` can't be left early, so the flag keeps the first match.
    bool found = false;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<HexColor>>([&](auto enumerator) {
        if (!found && Engine::Json::SameName(enumerator.name, text, true)) {
            color = enumerator.value;
            found = true;
        }
    });
    return found;
}

}  // namespace Tavimo::Runtime
