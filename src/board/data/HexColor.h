#pragma once

#include "engine/records/Json.h"
#include "engine/records/OrderedMap.h"

#include <string_view>

namespace Tavimo::Runtime {

/// The colours of hex pieces. Stored progress and level files write a colour value by its number and a colour map
/// key by its name; both forms are read in both places.
DEFINE_ENUM(HexColor, NONE, YELLOW, RED, VIOLET, BLUE, CYAN, GREEN, ORANGE, BLACK, RAINBOW)

inline constexpr int HEX_COLOR_COUNT = 10;

/// "YELLOW" for `HexColor::YELLOW`; "NONE" for a value outside the enumeration.
std::string_view ColorName(HexColor color);
/// The colour of a name ("RED", any case) or a decimal number ("2"); false when it is neither.
bool ParseColor(std::string_view text, HexColor& color);

/// A map keyed by colour, in the order its entries were written.
template <class V>
using HexColorMap = Engine::OrderedMap<HexColor, V>;

template <class V>
Engine::Json::value JsonWrite(const HexColorMap<V>& map, Engine::Json::Writer& writer) {
    boost::json::object json;
    for (const auto& [color, item] : map) {
        json[ColorName(color)] = Engine::Json::Write(item, writer);
    }
    return json;
}

template <class V>
void JsonRead(const Engine::Json::value& json, HexColorMap<V>& map, Engine::Json::Reader& reader) {
    if (!json.is_object()) {
        reader.Fail("expected an object keyed by colour");
    }
    map.clear();
    for (const auto& [key, item] : json.get_object()) {
        reader.path.emplace_back(key);
        HexColor color = HexColor::NONE;
        if (!ParseColor(key, color)) {
            reader.Fail("is not a colour");
        }
        Engine::Json::Read(item, map[color], reader);
        reader.path.pop_back();
    }
}

}  // namespace Tavimo::Runtime
