/*
 * Supplies the other participants, from the server or made up locally, then thins them out stage
 * by stage and works out the coin share. The codes that a cut stores are those of the participants
 * who go on.
 */
#include "events/quest/QuestData.h"

#include "engine/core/Random.h"
#include "events/quest/StreakQuestDataController.h"
#include "events/quest/StreakQuestMessages.h"

#include <algorithm>
#include <stdexcept>

namespace Tavimo::Runtime::StreakQuest {
namespace {

constexpr int TOTAL_COIN = 10000;

}  // namespace

void QuestData::GetPlayerInfos(int amount, std::function<void(const PlayerInfos&)> onLoaded) {
    OnDataLoaded->Subscribe(*listener, std::move(onLoaded));
    answer.Unsubscribe();
    answer = DataReceiverRandomProfileInfo::Subscribe(*listener, [this](const SCRandomProfileInfo& message) {
        answer.Unsubscribe();
        // Emptied before delivery: a callback that asks again waits for the next answer.
        const std::shared_ptr<Engine::Notice<PlayerInfos>> loaded = OnDataLoaded;
        // A fresh notice takes later requests, while the local pointer keeps the old one alive
        // until its callbacks have run.
        OnDataLoaded = std::make_shared<Engine::Notice<PlayerInfos>>();
        (*loaded)(message.users);
    });
    CSRandomProfileInfo(amount).Send();
}

void RandomQuestData::GetPlayerInfos(int amount, std::function<void(const PlayerInfos&)> onLoaded) {
    PlayerInfos infos;
    for (int i = 0; i < amount; ++i) {
        PlayerInfo info;
        info.profile.playerName = PLACEHOLDER_NAME;
        // The upper bound is exclusive: avatars run from 1 to 5 and frames from 5 to 7.
        info.profile.avatarId = Engine::Random::Range(1, 6);
        info.profile.frameId = Engine::Random::Range(5, 8);
        info.userCode = Engine::Random::Range(0, 9999);
        infos.push_back(std::move(info));
    }
    onLoaded(infos);
}

StageCut CutStage(const std::vector<PlayerRange>& playerRange, int nextStage, const PlayerInfos& participants) {
    const PlayerRange& range = playerRange.at(static_cast<size_t>(nextStage));
    const int n = Engine::Random::Range(range.min, range.max);
    // Nobody drops out here, so the stored codes stay as they are.
    if (n >= static_cast<int>(participants.size())) {
        return {participants, {}};
    }
    PlayerInfos shuffled = participants;
    std::shuffle(shuffled.begin(), shuffled.end(), Engine::Random::Engine());
    // The last n of the shuffled list go on. With 8 participants and n = 5, the first 3 fail; a
    // negative n counts as 0.
    const auto split = shuffled.end() - std::max(n, 0);
    StageCut cut{{split, shuffled.end()}, {shuffled.begin(), split}};
    std::vector<int> codes;
    for (const PlayerInfo& info : cut.goOn) {
        codes.push_back(info.userCode);
    }
    StreakQuestDataController::SetParticipantCodes(std::move(codes));
    return cut;
}

int RewardShare(int otherWinners) {
    // The player counts as one more winner, which also keeps the divisor above zero. Three others
    // give 10000 / 4 = 2500; two give 3333, the remainder being dropped.
    return TOTAL_COIN / (std::max(otherWinners, 0) + 1);
}

}  // namespace Tavimo::Runtime::StreakQuest
