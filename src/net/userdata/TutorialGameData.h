#pragma once

#include "engine/records/Json.h"

/// Tutorial flags kept in the player record.
struct TutorialGameData {
    bool isCompleteLeaderboardTutorial = false;

    bool operator==(const TutorialGameData&) const = default;

    DESCRIBE(TutorialGameData, (), (isCompleteLeaderboardTutorial))
};
