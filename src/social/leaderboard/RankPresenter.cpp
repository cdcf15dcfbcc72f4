/*
 * Shows a place as either a medal or a number, switching the two views so that one hides when the
 * other shows.
 */
#include "social/leaderboard/RankPresenter.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "social/leaderboard/LeaderboardConfig.h"

namespace Tavimo::Runtime::Leaderboard {

std::string RankPresenter::RankText(int value, int maxShowRank) {
    // With a cap of 100, 100 reads "100", while 101 and 0 both read "100+".
    if (value > maxShowRank || value <= 0) {
        return std::to_string(maxShowRank) + "+";
    }
    return std::to_string(value);
}

void RankPresenter::SetRank(int value) {
    // Null means no medal, and both views below are switched by it.
    const std::string* medal = value == 1 ? &top1Sprite : value == 2 ? &top2Sprite : value == 3 ? &top3Sprite : nullptr;
    if (rankFrame) {
        rankFrame->GetObject().SetActive(medal != nullptr);
        if (medal) {
            rankFrame->SetSprite(*medal);
        }
    }
    if (rankText) {
        rankText->GetObject().SetActive(medal == nullptr);
        if (!medal) {
            rankText->SetText(RankText(value, LeaderboardConfig::Get()->leaderboardMaxMemberShow));
        }
    }
}

}  // namespace Tavimo::Runtime::Leaderboard
