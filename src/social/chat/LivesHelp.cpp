/*
 * Pays coins for clan help signals and runs the button that asks the clan for lives. The button is
 * held back by two separate flags: `available` follows the cool-down, `requesting` an unanswered
 * request. The cool-down starts from a time kept in `Database`, which a successful answer writes
 * and `OnEnable` reads back.
 */
#include "social/chat/LivesHelp.h"

#include "engine/signals/Signals.h"
#include "engine/tweens/Tweens.h"
#include "framework/services/Service.h"
#include "net/config/GameConfigs.h"
#include "net/config/VeltraConfig.h"
#include "net/connection/NetMonobehavior.h"
#include "net/data/Database.h"
#include "net/messages/SdkMessages.h"
#include "rewards/freelives/FreeLives.h"
#include "rewards/gifts/CoinGift.h"
#include "rewards/time/TargetTimes.h"
#include "session/helpers/Toast.h"
#include "social/chat/RoomService.h"
#include "social/clans/ClanSignals.h"

namespace Tavimo::Runtime::Clan::Chat {

namespace {

// A static owner ties the reward subscription to no screen, so closing the chat does not end it.
Engine::Tracked& RewardListener() {
    static Engine::Tracked owner;
    return owner;
}

void Toast(const std::string& message) {
    Brackwell::Runtime::Service<IToast>::Impl().DisplayMessage(message);
}

double CooldownSeconds() {
    using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;
    return VeltraConfig::Instance<Tavimo::RemoteConfig::ClanConfig>()->deltaTimeRequestLives;
}

}  // namespace

void ClanHelpRewards::Install() {
    // A second subscription would pay the coins twice for one signal.
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    Engine::Signals::Subscribe<Signals::ClanHelpRewardSignal>(RewardListener(),
                                                              [](const Signals::ClanHelpRewardSignal& signal) {
                                                                  CoinGift(COINS).ClaimGift(REASON);
                                                                  Granted(signal.messageId);
                                                              });
}

void RequestLivesButton::OnCreate() {
    if (remainTimeDisplay) {
        remainTimeDisplay->RegistryExpireTime(*this, [this] { SetAvailable(true); });
    }
    // The answer belonged to the lost session, so waiting on for it would only block the button.
    Net::NetMonobehavior::SessionLost.Subscribe(*this, [this] { requesting = false; });
}

void RequestLivesButton::OnEnable() {
    const Platform::DateTime last = Database::LastTimeRequestLives().ToDateTime();
    const double elapsedHours = (Platform::Clock::UtcNow() - last).TotalHours();
    // `CooldownSeconds` is a double, so part hours survive the division: 5400 seconds give 1.5
    // hours.
    const double cooldownHours = CooldownSeconds() / 3600;
    if (cooldownHours > elapsedHours) {
        // Counted from the stored request, not from now, so reopening the screen does not lengthen
        // the wait: 0.5 hours into a cool-down of 1.5, one hour remains.
        StartCooldown(last + Platform::TimeSpan::FromHours(cooldownHours));
    } else {
        SetAvailable(true);
    }
}

void RequestLivesButton::StartCooldown(Platform::DateTime end) {
    if (remainTimeDisplay) {
        remainTimeDisplay->SetupTargetTime(std::make_shared<TimeUtility::CustomTargetTime>(end));
    }
    SetAvailable(false);
}

void RequestLivesButton::SetAvailable(bool on) {
    available = on;
    if (uiEffectManager) {
        uiEffectManager->Set(!on);
    }
    if (countdownTransform) {
        countdownTransform->SetActive(!on);
    }
}

void RequestLivesButton::OnClick() {
    if (requesting) {
        return;
    }
    if (!available) {
        Toast("You have to wait to request lives again");
        return;
    }
    if (HeartSystem::FreeLivesDataManager::Data().size() >= MOST_FREE_LIVES) {
        Toast("Your Free Lives are full!");
        return;
    }
    // Numbers the request so that an old timer cannot free a newer one. If request 1 fails after 2
    // seconds and request 2 goes out at 3, the timer of request 1 finds `attempt` at 2 and leaves
    // `requesting` alone.
    const int sent = ++attempt;
    const bool asked = RoomServiceExtensions::ClanRequestHelp(*this, [this](const Net::CSSCResponse& response) {
        // Cleared for failures too: they store no time and start no cool-down, so the player can
        // retry at once.
        requesting = false;
        if (!response.success) {
            Toast(response.message);
            return;
        }
        const Platform::DateTime now = Platform::Clock::UtcNow();
        Database::SetLastTimeRequestLives(TimeUtility::DateTimeData(now));
        StartCooldown(now + Platform::TimeSpan::FromSeconds(CooldownSeconds()));
    });
    if (!asked) {
        return;
    }
    requesting = true;
    // No acknowledgement within the reply's time-out: the button takes taps again.
    Engine::Tweens::Delay(ANSWER_SECONDS).SetLink(*this).OnComplete([this, sent] {
        if (attempt == sent) {
            requesting = false;
        }
    });
}

}  // namespace Tavimo::Runtime::Clan::Chat
