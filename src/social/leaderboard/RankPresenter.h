#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

namespace Tavimo::Runtime::Leaderboard {

/// A rank badge: a medal for the first three, else the number, written as the cap and "+" past
/// `LeaderboardConfig::leaderboardMaxMemberShow` or at 0 and below.
class RankPresenter : public Engine::Component {
public:
    /// `value` counts from 1.
    void SetRank(int value);
    /// What the number reads for `value`, with the cap `maxShowRank`.
    static std::string RankText(int value, int maxShowRank);

private:
    Engine::Ref<Engine::UI::Image> rankFrame;
    Engine::Ref<Engine::UI::Label> rankText;
    std::string top1Sprite;
    std::string top2Sprite;
    std::string top3Sprite;

    DESCRIBE(RankPresenter, (), (rankFrame, rankText, top1Sprite, top2Sprite, top3Sprite))
};

}  // namespace Tavimo::Runtime::Leaderboard
