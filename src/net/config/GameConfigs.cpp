/*
 * Holds the logic behind the game's configuration records: splitting comma lists, finding the
 * building that a brick total has reached, and reading the daily coin rewards. The
 * HomeBuildingConfig methods each parse the cost table anew through Costs, so they follow the
 * current text but repeat the work on every call. The coin rewards are instead parsed once and
 * shared.
 */
#include "net/config/GameConfigs.h"

#include "engine/records/Json.h"

#include <algorithm>
#include <charconv>

namespace Tavimo::RemoteConfig {

std::vector<std::string> SplitAtCommas(std::string_view text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // Without a further comma the count is npos - start, which substr cuts down to the rest of
        // the text. After a trailing comma start equals the length, which substr allows, and the
        // last part is empty: "4," gives "4" and "".
        parts.emplace_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) {
            return parts;
        }
        start = comma + 1;
    }
}

}  // namespace Tavimo::RemoteConfig

std::vector<std::string> InGameDebugConfig::WhiteList() const {
    return Tavimo::RemoteConfig::SplitAtCommas(whiteList);
}

bool InGameDebugConfig::IsShowDebug(std::string_view id) const {
    const std::vector<std::string> ids = WhiteList();
    // The match is exact and parts are not trimmed, so the list "a, b" does not contain "b".
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::vector<std::vector<int>> HomeBuildingConfig::Costs() const {
    try {
        return Engine::Json::FromText<std::vector<std::vector<int>>>(buildingsCost);
    } catch (const std::exception&) {
        return {};
    }
}

// Walks the table with the bricks used up by earlier buildings. With the default costs, a total of
// 450 passes buildings of 200 and 230 and stops at city 0, building 2, returning 20.
int HomeBuildingConfig::GetCurrentBuildingBrick(int totalBuildingBrick, int& cityIdx, int& buildingIdx) const {
    const std::vector<std::vector<int>> costs = Costs();
    long long before = 0;
    for (size_t city = 0; city < costs.size(); ++city) {
        for (size_t building = 0; building < costs[city].size(); ++building) {
            const int cost = costs[city][building];
            // Strictly less, so a total that exactly fills a building moves on: 200 gives building
            // 1 with 0 bricks in it.
            if (totalBuildingBrick < before + cost) {
                cityIdx = static_cast<int>(city);
                buildingIdx = static_cast<int>(building);
                return static_cast<int>(totalBuildingBrick - before);
            }
            before += cost;
        }
    }
    // Also reached when the table is empty; both indices are then 0 and the result is still -1.
    cityIdx = costs.empty() ? 0 : static_cast<int>(costs.size()) - 1;
    buildingIdx = costs.empty() ? 0 : static_cast<int>(costs.back().size());
    return -1;
}

int HomeBuildingConfig::GetCurrentCityIndex(int totalBuildingBrick) const {
    const std::vector<std::vector<int>> costs = Costs();
    long long end = 0;
    for (size_t city = 0; city < costs.size(); ++city) {
        for (const int cost : costs[city]) {
            end += cost;
        }
        // The first default city costs 1650 in all, so 1649 bricks give city 0 and 1650 give city
        // 1, in step with GetCurrentBuildingBrick.
        if (end > totalBuildingBrick) {
            return static_cast<int>(city);
        }
    }
    return costs.empty() ? 0 : static_cast<int>(costs.size()) - 1;
}

int HomeBuildingConfig::GetBuildingCost(int cityIdx, int buildingIdx) const {
    const std::vector<std::vector<int>> costs = Costs();
    if (cityIdx < 0 || cityIdx >= static_cast<int>(costs.size())) {
        return 0;
    }
    const std::vector<int>& city = costs[static_cast<size_t>(cityIdx)];
    if (buildingIdx < 0 || buildingIdx >= static_cast<int>(city.size())) {
        return 0;
    }
    return city[static_cast<size_t>(buildingIdx)];
}

int HomeBuildingConfig::GetCurrentCityCompletedPercent(int cityIdx, int buildingIdx, int currentBuildingBrick) const {
    const std::vector<std::vector<int>> costs = Costs();
    if (cityIdx < 0 || cityIdx >= static_cast<int>(costs.size())) {
        return 0;
    }
    const std::vector<int>& city = costs[static_cast<size_t>(cityIdx)];
    long long built = currentBuildingBrick;
    long long total = 0;
    for (size_t building = 0; building < city.size(); ++building) {
        // Buildings before buildingIdx count as full. In the first default city, building 2 with
        // 20 bricks gives 200 + 230 + 20 = 450 of 1650, which is 27 percent.
        if (static_cast<int>(building) < buildingIdx) {
            built += city[building];
        }
        total += city[building];
    }
    return total > 0 ? static_cast<int>(built * 100 / total) : 0;
}

namespace Tavimo::RemoteConfig {

const std::vector<int>& CoinConfigUtility::CoinDailyReward() {
    static const std::vector<int> rewards = [] {
        const std::string text =
            Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig::Instance<CoinConfig>()->coinDailyReward;
        std::vector<int> numbers;
        for (const std::string& part : Tavimo::RemoteConfig::SplitAtCommas(text)) {
            int number = 0;
            const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
            const bool whole = error == std::errc() && end == part.data() + part.size() && !part.empty();
            // An unreadable part still takes its place, so later rewards keep their positions:
            // "50, 200,x" gives 50, 100, 100, as from_chars does not skip the space.
            numbers.push_back(whole ? number : UNREADABLE_DAILY_REWARD);
        }
        return numbers;
    }();
    return rewards;
}

}  // namespace Tavimo::RemoteConfig
