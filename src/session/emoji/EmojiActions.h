#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "session/emoji/EmojiData.h"

#include <vector>

namespace Tavimo::Runtime {

class EmojiSpawner;
struct StartEatSignal;

/// Cheers clears on while they keep coming. Clears close to one another make one burst, which closes `freeTime`
/// after its last clear that lasted at least as long as every earlier one; each burst raises the streak by one and,
/// once its longest clear has played out, shows Wow, then Cool, then HeartEyes from the third on. A streak ends
/// when no burst starts within `countdown` seconds of the last one closing. Listens only while enabled.
class EmojiEatAction : public Engine::Component {
public:
    /// After the clear's own animation, so the face follows the pieces leaving.
    static constexpr float REACT_DELAY = 0.12f;

    /// The face of the `count`-th burst of a streak.
    static EmojiType Reaction(int count);

    void OnStartEat(const StartEatSignal& signal);

    int Count() const { return count; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine React(float wait, int reached);

    Engine::Ref<EmojiSpawner> spawner;
    float freeTime = 0.3f;
    float countdown = 15;
    float maxEatTime = 0;
    int count = 0;

    Engine::Subscription subscription;

    DESCRIBE(EmojiEatAction, (), (spawner, freeTime, countdown, maxEatTime, count))
};

/// A Heart or a Like shortly after each booster use has completed, on real time.
class EmojiBoosterAction : public Engine::Component {
public:
    static constexpr EmojiType FACES[] = {EmojiType::Heart, EmojiType::Like};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCompletePowerUp();

    Engine::Ref<EmojiSpawner> spawner;
    float delay = 0.5f;

    Engine::Subscription subscription;

    DESCRIBE(EmojiBoosterAction, (), (spawner, delay))
};

/// Haha or Nodding on a win, Crying or Sad on a loss.
class EmojiWinLoseAction : public Engine::Component {
public:
    static constexpr EmojiType WIN_FACES[] = {EmojiType::Haha, EmojiType::Nodding};
    static constexpr EmojiType LOSE_FACES[] = {EmojiType::Crying, EmojiType::Sad};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<EmojiSpawner> spawner;

    std::vector<Engine::Subscription> subscriptions;

    DESCRIBE(EmojiWinLoseAction, (), (spawner))
};

}  // namespace Tavimo::Runtime
