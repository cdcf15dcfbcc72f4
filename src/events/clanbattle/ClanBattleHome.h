#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"
#include "events/clanbattle/ClanBattleMessages.h"
#include "events/clanbattle/ClanBattleRewards.h"
#include "events/clanbattle/IClanBattleService.h"
#include "framework/signals/MonoSubscriber.h"
#include "home/navigator/PackIconList.h"
#include "rewards/time/TargetTimes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine::UI {
class Label;
}

namespace TimeUtility {
class MonoCountdown;
}

namespace Tavimo::Runtime::Event::ClanBattle {

/// The clan battle on the home screen: its rank rewards as the configuration gives them when it is made, and the
/// existence check that the home icon waits on. The first of the scene is the instance.
class ClanBattleHomeManager : public Engine::Component {
public:
    static inline Engine::Ref<ClanBattleHomeManager> Instance;
    /// The last existence answer said a battle runs.
    static inline bool EventAvailable = false;

    const ClanBattleRewardData* GetClanReward(int rank) const;
    const ClanBattleRewardData* GetMemberReward(int rank) const;
    /// Both callbacks wait for the next answer; `caller` plays no part.
    void CheckEventExist(std::function<void()> onExist, std::function<void()> onNotExist,
                         const Engine::Tracked* caller);
    void DiscardCheckEventExist();

    /// Resets the event and credits wins on this service; the scene's own unless it set another.
    IClanBattleService& EventService() { return *eventService; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Engine::Routine CheckWhenLoggedIn();

    std::shared_ptr<IClanBattleService> eventService = std::make_shared<DummyClanBattleService>();
    std::string coinRewardPreviewSprite = "coin-pile";
    std::vector<ClanBattleRewardData> clanRewardList;
    std::vector<ClanBattleRewardData> memberRewardList;
    std::vector<std::function<void()>> onEventExist;
    std::vector<std::function<void()>> onEventNotExist;
    Engine::Subscription clanChanges;

    DESCRIBE(ClanBattleHomeManager, (), (coinRewardPreviewSprite))
};

/// The battle's end as the service knows it now.
class ClanBattleTargetTime : public ::TimeUtility::ITargetTimeStrategy {
public:
    Platform::DateTime EndTime() const override;
    Platform::TimeSpan GetRemainTime(const Platform::DateTime& /*endTime*/) const override {
        return EndTime() - Platform::Clock::UtcNow();
    }

    DESCRIBE(ClanBattleTargetTime, (::TimeUtility::ITargetTimeStrategy), ())
};

/// The clan battle's icon among the home screen's event icons: shown while a battle runs for the player's clan, with
/// the countdown to its end ("CLAIM" once it is over). A tap opens the battle's popup.
class ClanBattleHomeButton : public Engine::Component, public IButtonAvailable {
public:
    Engine::Transform& Transform() override { return GetTransform(); }
    void CheckAvailable(std::function<void()> onAvailable, std::function<void()> onUnavailable) override;
    bool Available() const override { return ClanBattleHomeManager::EventAvailable; }
    /// The icon's button.
    void Open();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Routine SetupTimerWhenLoggedIn();
    void OnTimerComplete();

    Engine::Ref<::TimeUtility::MonoCountdown> timer;
    Engine::Ref<Engine::UI::Label> timerText;
    Engine::Subscription clanChanges;

    DESCRIBE(ClanBattleHomeButton, (), (timer, timerText, Open))
};

/// Credits each won level to the battle through the home manager's service; without a home manager (as in a level,
/// where the clan service reports the win itself) it does nothing.
class ClanBattleCheckWin : public Engine::Component {
protected:
    void OnCreate() override;

private:
    Engine::Subscription wins;

    DESCRIBE(ClanBattleCheckWin, (), ())
};

/// Pays a finished battle's rewards when the existence answer offers them, once per battle.
class ClanBattleCheckClaimReward : public MonoSubscriber<ClanBattleClaimableRewardSignal> {
public:
    bool OnSignal(const ClanBattleClaimableRewardSignal& signal) override;

    DESCRIBE(ClanBattleCheckClaimReward, (), ())
};

/// A marker on the battle's icon while the ranks have changed since last seen; a tap on the button hides it.
class ClanBattleNotify : public Engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Object> notify;
    Engine::Ref<Engine::Object> disableNotifyButton;
    Engine::Subscription taps;

    DESCRIBE(ClanBattleNotify, (), (notify, disableNotifyButton))
};

}  // namespace Tavimo::Runtime::Event::ClanBattle
