/*
 * Fills a player's avatar view and opens that player's profile on a tap; the pop-up fills such a
 * view with level and stars beside it, passing over views that are not set.
 */
#include "social/leaderboard/PlayerProfilePreview.h"

#include "engine/ui/Label.h"
#include "home/profile/UIPlayerProfile.h"

#include <string>

namespace Tavimo::Runtime::Leaderboard {

void PlayerProfilePreview::Setup(const PlayerProfile& profile, int userCode) {
    ProfilePreview::Setup(profile, userCode);
    // Kept because Click takes no arguments and reads the code later.
    code = userCode;
}

void PlayerProfilePreview::Click() {
    if (code != NO_PLAYER) {
        UI::UIPlayerProfile::ShowPlayer(code);
    }
}

void PlayerPreviewPopUp::Setup(const PlayerProfile& profile, int level, int64_t star) {
    if (profilePreview) {
        profilePreview->Setup(profile);
    }
    if (levelText) {
        levelText->SetText(std::to_string(level));
    }
    if (starText) {
        starText->SetText(std::to_string(star));
    }
}

}  // namespace Tavimo::Runtime::Leaderboard
