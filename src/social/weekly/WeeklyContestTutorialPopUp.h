#pragma once

#include "social/leaderboard/InfoPopUpTemplate.h"

namespace Tavimo::Runtime::Leaderboard::WeeklyContest {

/// What the weekly contest is, shown the first time its board opens, its parts popping in one after the other.
class WeeklyContestTutorialPopUp : public InfoPopUpTemplate {
public:
    static constexpr const char* PATH = "UI/Leaderboard/WeeklyContestTutorialPopUp";

    DESCRIBE(WeeklyContestTutorialPopUp, (InfoPopUpTemplate), ())
};

}  // namespace Tavimo::Runtime::Leaderboard::WeeklyContest
