#pragma once

#include <string>
#include <string_view>

namespace Tavimo::Runtime {

/// What the game offers when the player taps a booster that has no uses left: one booster for coins at once when
/// the configuration says so and the coins are there, otherwise the booster popup with an ad, coins and two store
/// packs. The one rule behind all four booster buttons.
class BoosterOffer {
public:
    /// `itemName` is the booster's: "hammer", "swap", "refresh" or "undo"; any other offers nothing.
    static void Offer(std::string_view itemName);

    /// The two pack sizes from a text such as "4,10": each part an integer, else its fallback.
    static std::pair<int, int> PackSizes(const std::string& text, int firstFallback, int secondFallback);
};

}  // namespace Tavimo::Runtime
