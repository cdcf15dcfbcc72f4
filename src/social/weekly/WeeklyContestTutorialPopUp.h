#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "framework/popups/IPopUp.h"

namespace Tavimo::Runtime::Leaderboard::WeeklyContest {

/// What the weekly contest is, shown the first time its board opens.
class WeeklyContestTutorialPopUp : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UI/Leaderboard/WeeklyContestTutorialPopUp";

    DESCRIBE(WeeklyContestTutorialPopUp, (), ())
};

}  // namespace Tavimo::Runtime::Leaderboard::WeeklyContest
