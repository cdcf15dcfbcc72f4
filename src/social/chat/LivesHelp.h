#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "engine/signals/Notice.h"
#include "framework/widgets/UIEffectManager.h"
#include "rewards/time/MonoCountdown.h"

#include <cstdint>

namespace Tavimo::Runtime::Clan::Chat {

/// The coins for helping a clan mate: 5 for each reward the server announces, granted here whether or not the chat
/// is open or the request in sight, and once only, however many cells show that request. `Granted` lets the cells
/// of that request show the coins.
class ClanHelpRewards {
public:
    static constexpr int COINS = 5;
    static constexpr const char* REASON = "Clan_Help";

    /// Starts listening; the chat's registration calls it once.
    static void Install();

    /// The request's message id, once its coins are granted.
    static inline Engine::Notice<int64_t> Granted;
};

/// The chat's button that asks the clan for lives: after each accepted request it waits out the configured cool-down,
/// and it refuses while 10 or more lives from clan mates wait. A request waits for the server's acknowledgement; it
/// is only sent with a session, and one that hears nothing within the reply's time-out, or whose session is lost,
/// frees the button again.
class RequestLivesButton : public Engine::Component {
public:
    static constexpr size_t MOST_FREE_LIVES = 10;
    static constexpr float ANSWER_SECONDS = 5;

    void OnClick();
    bool Available() const { return available; }
    bool Requesting() const { return requesting; }

    void OnCreate() override;
    void OnEnable() override;

private:
    void SetAvailable(bool on);
    void StartCooldown(Platform::DateTime end);

    Engine::Ref<UI::UIEffectManager> uiEffectManager;
    Engine::Ref<Engine::Object> countdownTransform;
    Engine::Ref<TimeUtility::MonoCountdown> remainTimeDisplay;
    bool available = true;
    bool requesting = false;
    int attempt = 0;

    DESCRIBE(RequestLivesButton, (), (uiEffectManager, countdownTransform, remainTimeDisplay, OnClick))
};

}  // namespace Tavimo::Runtime::Clan::Chat
