#pragma once

#include "rewards/gifts/GiftPackage.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavimo::Runtime {

/// One milestone of the balloon's track: the wins in a row it needs, what it pays, and what an ad adds.
struct AirBalloonStreakData {
    int streakNum = 0;
    GiftPackage normalReward;
    GiftPackage adsReward;
};

}  // namespace Tavimo::Runtime

namespace Tavimo::Runtime::UI::AirBalloonStreak::SO {

/// The balloon's reward table as one line of text: records of the form
/// "{streakNum:2,normalRewards:{coin:100,hammer:1},adsRewards:{coin:25}}" joined by commas, with no blanks between
/// them. The gift keys are "coin", "inf", "heart", "hammer", "swap", "refresh" and "undo"; the names before the
/// blocks play no part, the first block is always the normal reward and the second the ad reward.
class StreakDataParser {
public:
    /// The text of `list`. Throws std::invalid_argument for an empty list or a package without one known gift.
    static std::string DataToJson(const std::vector<AirBalloonStreakData>& list);
    /// One entry per record chunk, in order: empty where a chunk is too short to be a record. A gift that does not
    /// parse leaves a null slot. Throws std::invalid_argument where a head or a gift has no ":" or a number does
    /// not parse.
    static std::vector<std::optional<AirBalloonStreakData>> JsonToData(std::string_view text);
    /// The record of one chunk, braces included; empty when it is shorter than 3 characters.
    static std::optional<AirBalloonStreakData> JsonToStreakData(std::string_view chunk);
    /// The gifts of one "{key:count,...}" block; empty when it is shorter than 3 characters.
    static std::optional<GiftPackage> JsonToGifts(std::string_view text);
    static std::string GiftPackageToJson(const GiftPackage& package);
    /// The key of a gift's kind; empty for none or another kind.
    static std::string GiftTypeToJson(const IGift* gift);
};

/// The reward table in use: the remote configuration's, when its text reads as exactly 15 complete milestones that
/// each need 2 to 5 wins and pay something; otherwise the built-in table, so that a bad text never leaves the track
/// without cells or the game without its balloon.
class StreakSO {
public:
    static constexpr int MILESTONE_COUNT = 15;
    static constexpr int MIN_STREAK = 2;
    static constexpr int MAX_STREAK = 5;

    static const std::vector<AirBalloonStreakData>& ListData();
    /// `text` read and checked as above; empty when it does not make a whole table.
    static std::optional<std::vector<AirBalloonStreakData>> ReadTable(std::string_view text);
    /// The built-in table.
    static const std::vector<AirBalloonStreakData>& DefaultData();
};

}  // namespace Tavimo::Runtime::UI::AirBalloonStreak::SO
