#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/records/Types.h"
#include "engine/signals/Notice.h"
#include "events/quest/PlayerInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tavimo::Runtime::StreakQuest {

using PlayerInfos = std::vector<PlayerInfo>;

/// Where a solo event's other participants come from. Delivers up to `amount` of them once, through `onLoaded`; a
/// source whose answer never comes never calls.
class IQuestData : public Engine::Record {
public:
    virtual void GetPlayerInfos(int amount, std::function<void(const PlayerInfos&)> onLoaded) = 0;

    DESCRIBE(IQuestData, (), ())
};

/// Players the game server draws at random. Takes the first answer that arrives after asking, whoever asked.
class QuestData : public IQuestData {
public:
    void GetPlayerInfos(int amount, std::function<void(const PlayerInfos&)> onLoaded) override;

private:
    /// Owns the waiting callbacks and the answer handler.
    std::shared_ptr<Engine::Tracked> listener = std::make_shared<Engine::Tracked>();
    std::shared_ptr<Engine::Notice<PlayerInfos>> OnDataLoaded = std::make_shared<Engine::Notice<PlayerInfos>>();
    Engine::Subscription answer;

    DESCRIBE(QuestData, (IQuestData), ())
};

/// Players made up on the device, for a game without its server: every one shows the same placeholder name.
class RandomQuestData : public IQuestData {
public:
    static constexpr const char* PLACEHOLDER_NAME = "Player";

    void GetPlayerInfos(int amount, std::function<void(const PlayerInfos&)> onLoaded) override;

    DESCRIBE(RandomQuestData, (IQuestData), ())
};

/// The participants that go on past a stage and those that drop out there.
struct StageCut {
    PlayerInfos goOn;
    PlayerInfos failed;
};

/// How many participants stay at a stage: a count drawn from [min, max).
struct PlayerRange {
    int min = 0;
    int max = 0;

    DESCRIBE(PlayerRange, (), (min, max))
};

/// Draws who goes on to `nextStage`: when fewer than the participants are drawn, a random choice of that many go on
/// and the record keeps only their codes; otherwise everybody goes on. Throws std::out_of_range for a stage that
/// the table does not cover.
StageCut CutStage(const std::vector<PlayerRange>& playerRange, int nextStage, const PlayerInfos& participants);

/// The coins of the 10,000 that fall to the player when `otherWinners` others also reach the last stage.
int RewardShare(int otherWinners);

}  // namespace Tavimo::Runtime::StreakQuest
