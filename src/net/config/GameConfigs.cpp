#include "net/config/GameConfigs.h"

#include <algorithm>
#include <charconv>

namespace {

/// Every part between commas, empty ones too.
std::vector<std::string> SplitAtCommas(std::string_view text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        parts.emplace_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) {
            return parts;
        }
        start = comma + 1;
    }
}

}  // namespace

std::vector<std::string> InGameDebugConfig::WhiteList() const {
    return SplitAtCommas(whiteList);
}

bool InGameDebugConfig::IsShowDebug(std::string_view id) const {
    const std::vector<std::string> ids = WhiteList();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

namespace Tavimo::RemoteConfig {

const std::vector<int>& CoinConfigUtility::CoinDailyReward() {
    static const std::vector<int> rewards = [] {
        const std::string text =
            Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig::Instance<CoinConfig>()->coinDailyReward;
        std::vector<int> numbers;
        for (const std::string& part : SplitAtCommas(text)) {
            int number = 0;
            const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
            const bool whole = error == std::errc() && end == part.data() + part.size() && !part.empty();
            numbers.push_back(whole ? number : UNREADABLE_DAILY_REWARD);
        }
        return numbers;
    }();
    return rewards;
}

}  // namespace Tavimo::RemoteConfig
