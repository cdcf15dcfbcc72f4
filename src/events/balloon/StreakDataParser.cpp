/*
 * Turns the balloon's reward table from a compact text of braces and colons into records and back,
 * and serves the table in force. Reading works inward: the whole text is cut into records, a
 * record into its wins and two reward blocks, and a block into gifts. A malformed piece either
 * throws std::invalid_argument or yields an empty optional, and the table check turns both into a
 * refusal of the whole table. The default table then takes its place, and the result is cached
 * until the configured text changes.
 */
#include "events/balloon/StreakDataParser.h"

#include "net/config/GameConfigs.h"
#include "net/config/VeltraConfig.h"
#include "rewards/gifts/CoinGift.h"
#include "rewards/gifts/GiftConfigUtility.h"
#include "rewards/gifts/HeartGifts.h"
#include "rewards/gifts/PowerUpGift.h"

#include <charconv>
#include <stdexcept>

namespace Tavimo::Runtime::UI::AirBalloonStreak::SO {
namespace {

using namespace Tavimo::Runtime::Reward;

// The result is a view into the caller's characters and must not outlive them. Text of blanks
// alone gives an empty view.
std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Empty pieces are kept, so even empty text gives one piece, and "a:1,b:2," gives "a:1", "b:2" and
// "". JsonToGifts throws on such an empty last piece, so the writers must drop their trailing
// comma.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

/// Drops the last character of `text`, which must have one.
void DropLast(std::string& text, const char* what) {
    if (text.empty()) {
        throw std::invalid_argument(what);
    }
    text.pop_back();
}

}  // namespace

// A null pointer or an unlisted type fails each cast and gives an empty key.
std::string StreakDataParser::GiftTypeToJson(const IGift* gift) {
    if (dynamic_cast<const CoinGift*>(gift)) {
        return "coin";
    }
    if (dynamic_cast<const InfHeartGift*>(gift)) {
        return "inf";
    }
    if (dynamic_cast<const AddHeartGift*>(gift)) {
        return "heart";
    }
    if (dynamic_cast<const HammerGift*>(gift)) {
        return "hammer";
    }
    if (dynamic_cast<const SwapGift*>(gift)) {
        return "swap";
    }
    if (dynamic_cast<const RefreshGift*>(gift)) {
        return "refresh";
    }
    if (dynamic_cast<const UndoGift*>(gift)) {
        return "undo";
    }
    return {};
}

std::string StreakDataParser::GiftPackageToJson(const GiftPackage& package) {
    std::string text;
    for (const auto& gift : package.giftPackage) {
        const std::string key = GiftTypeToJson(gift.get());
        // Skipping here, ahead of ToText, also keeps a null entry from being dereferenced.
        if (key.empty()) {
            continue;
        }
        std::string amount = gift->ToText();
        // A comma separates gifts, so an amount such as "1,000" has to be written "1000" to be
        // read back whole.
        std::erase(amount, ',');
        text += key + ":" + amount + ",";
    }
    DropLast(text, "a reward package without a known gift");
    return text;
}

// A record comes out as "{streakNum:3,normalRewards:{coin:100},adsRewards:{hammer:1}}". Both
// packages need at least one known gift, or the call throws.
std::string StreakDataParser::DataToJson(const std::vector<AirBalloonStreakData>& list) {
    std::string text;
    for (const AirBalloonStreakData& record : list) {
        text += "{streakNum:" + std::to_string(record.streakNum) + ",normalRewards:{" +
                GiftPackageToJson(record.normalReward) + "},adsRewards:{" + GiftPackageToJson(record.adsReward) + "}},";
    }
    DropLast(text, "an empty reward table");
    return text;
}

std::optional<GiftPackage> StreakDataParser::JsonToGifts(std::string_view text) {
    // Braces with nothing between them count as no package, not as an error.
    if (text.size() < 3) {
        return std::nullopt;
    }
    GiftPackage package;
    for (std::string_view piece : Split(text.substr(1, text.size() - 2), ',')) {
        const std::vector<std::string_view> parts = Split(piece, ':');
        if (parts.size() < 2) {
            throw std::invalid_argument("a balloon gift without ':'");
        }
        // Count first, then key: "coin:100" is the gift string "100coin". A blank before the count is allowed, one
        // after the key is not.
        package.giftPackage.push_back(
            Event::GiftConfigUtility::StringToGift(std::string(Trim(parts[1])) + std::string(parts[0])));
    }
    return package;
}

// Parts are told apart by position; their labels are not checked. From
// "{streakNum:3,normalRewards:{coin:100},adsRewards:{hammer:1}}" the head is "streakNum:3", and
// the first "}," after it parts the normal block from the ad block.
std::optional<AirBalloonStreakData> StreakDataParser::JsonToStreakData(std::string_view chunk) {
    if (chunk.size() < 3) {
        return std::nullopt;
    }
    const std::string_view inner = chunk.substr(1, chunk.size() - 2);
    const size_t headEnd = inner.find(',');
    const std::string_view head = inner.substr(0, headEnd);
    std::string_view normal;
    std::string_view ads;
    if (headEnd != std::string_view::npos) {
        const std::string_view rest = inner.substr(headEnd + 1);
        const size_t split = rest.find("},");
        if (split == std::string_view::npos) {
            normal = rest;
        } else {
            // The closing brace stays with the normal block because JsonToGifts cuts one character
            // off each end.
            normal = rest.substr(0, split + 1);
            ads = rest.substr(split + 2);
        }
    }
    const std::vector<std::string_view> headParts = Split(head, ':');
    if (headParts.size() < 2) {
        throw std::invalid_argument("a balloon record without ':' in its head");
    }
    const std::string_view number = Trim(headParts[1]);
    AirBalloonStreakData record;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), record.streakNum);
    // Comparing the end pointer refuses "3x", which from_chars alone would read as 3.
    if (number.empty() || error != std::errc() || end != number.data() + number.size()) {
        throw std::invalid_argument("a balloon record whose wins are not a number");
    }
    // Cuts the label at the first colon, leaving "{coin:100}"; later colons belong to the gifts.
    // An absent block stays empty, and so does its reward.
    auto block = [](std::string_view part) {
        const size_t colon = part.find(':');
        return colon == std::string_view::npos ? part : part.substr(colon + 1);
    };
    if (std::optional<GiftPackage> gifts = JsonToGifts(block(normal))) {
        record.normalReward = std::move(*gifts);
    }
    if (std::optional<GiftPackage> gifts = JsonToGifts(block(ads))) {
        record.adsReward = std::move(*gifts);
    }
    return record;
}

std::vector<std::optional<AirBalloonStreakData>> StreakDataParser::JsonToData(std::string_view text) {
    std::vector<std::string> chunks;
    std::string chunk;
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        chunk += text[i];
        depth += text[i] == '{' ? 1 : text[i] == '}' ? -1 : 0;
        // Depth returns to 0 at the brace that closes a record, so commas inside it do not split
        // it. Records must follow each other with exactly one character between them. An unclosed
        // last record is dropped, which leaves the table short.
        if (depth == 0) {
            chunks.push_back(std::move(chunk));
            chunk.clear();
            ++i;  // the separating comma
        }
    }
    std::vector<std::optional<AirBalloonStreakData>> list;
    for (const std::string& one : chunks) {
        list.push_back(JsonToStreakData(one));
    }
    return list;
}

std::optional<std::vector<AirBalloonStreakData>> StreakSO::ReadTable(std::string_view text) {
    std::vector<std::optional<AirBalloonStreakData>> read;
    try {
        read = StreakDataParser::JsonToData(text);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
    if (read.size() != MILESTONE_COUNT) {
        return std::nullopt;
    }
    std::vector<AirBalloonStreakData> table;
    for (std::optional<AirBalloonStreakData>& record : read) {
        // The normal reward must hold a real gift, while the ad reward may be empty. One bad
        // record refuses the whole table.
        const bool pays =
            record && std::any_of(record->normalReward.giftPackage.begin(), record->normalReward.giftPackage.end(),
                                  [](const auto& gift) { return gift != nullptr; });
        if (!pays || record->streakNum < MIN_STREAK || record->streakNum > MAX_STREAK) {
            return std::nullopt;
        }
        table.push_back(std::move(*record));
    }
    return table;
}

const std::vector<AirBalloonStreakData>& StreakSO::DefaultData() {
    // Parsed once, from a freshly constructed config. That text must pass ReadTable, since the
    // optional is dereferenced unchecked.
    static const std::vector<AirBalloonStreakData> table =
        *ReadTable(RemoteConfig::AirBalloonRewardsConfig().airBalloonRewards);
    return table;
}

const std::vector<AirBalloonStreakData>& StreakSO::ListData() {
    static std::string readFrom;
    static std::vector<AirBalloonStreakData> cache;
    const std::string& text =
        Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig::Instance<RemoteConfig::AirBalloonRewardsConfig>()
            ->airBalloonRewards;
    // The empty check forces the first read even if the configured text is empty, like readFrom at
    // the start. The text is remembered before parsing, so a refused one is not parsed again on
    // each call. A changed text replaces the cache's contents, so callers should not keep
    // references to its records across calls.
    if (cache.empty() || text != readFrom) {
        readFrom = text;
        std::optional<std::vector<AirBalloonStreakData>> table = ReadTable(text);
        cache = table ? std::move(*table) : DefaultData();
    }
    return cache;
}

}  // namespace Tavimo::Runtime::UI::AirBalloonStreak::SO
