/*
 * Leads the player from the home button into the tribe battle lobby. The tribe service holds the
 * shared state: whether the event exists, its end time, and the status that decides between intro
 * and lobby. The button and the timer refresher ask it whether the event runs and show, hide or
 * close their targets by the answer. The lobby asks it for the event data, and the reply that
 * arrives picks the rankings or the tribe selection, while a timed routine stands by to report
 * that nothing usable came.
 */
#include "events/tribe/lobby/TribeLobby.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "events/tribe/ITribeBattleService.h"
#include "events/tribe/lobby/TribeBattleBoard.h"
#include "events/tribe/lobby/TribeSelectBoard.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "net/analytics/Telmora.h"
#include "net/data/Database.h"
#include "rewards/time/MonoCountdown.h"

namespace Tavimo::Runtime::Event::TribeBattle {

namespace {

Service::ITribeBattleService& TribeService() {
    return Brackwell::Runtime::Service<Service::ITribeBattleService>::Impl();
}

}  // namespace

// Clicked is one notice shared by the buttons, so each subscriber hears other buttons' taps too
// and compares addresses to find its own. The captured pointer is compared but not dereferenced.
// If the object has no Button the pointer is null, which matches no clicked button, and the action
// does not run.
void OnTap(Engine::Component& owner, Engine::Object& object, std::function<void()> action) {
    Engine::UI::Button* button = object.GetComponent<Engine::UI::Button>();
    Engine::UI::Button::Clicked.Subscribe(owner, [button, action = std::move(action)](Engine::UI::Button& clicked) {
        if (&clicked == button) {
            action();
        }
    });
}

void ShowPopUpOf(Brackwell::Runtime::IPopUp* popup) {
    if (popup) {
        Brackwell::Runtime::DoShow(*popup);
    }
}

// Read from the service on each call, so a countdown holding this strategy follows a changed end
// time without being set up again.
Platform::DateTime TribeBattleTargetTime::EndTime() const {
    return TribeService().EndTime();
}

void TribeHomeButton::OnCreate() {
    // Hidden until the server says the event runs; the answer reaches this button while it lives.
    GetObject().SetActive(false);
    CheckAvailable([this] { GetObject().SetActive(true); }, [this] { GetObject().SetActive(false); });
    OnTap(*this, GetObject(), [this] { OnClick(); });
}

void TribeHomeButton::CheckAvailable(std::function<void()> onAvailable, std::function<void()> onUnavailable) {
    TribeService().CheckEventExist(Service::Reply<>(*this,
                                                    [this, onAvailable] {
                                                        if (timer) {
                                                            timer->SetupTargetTime(
                                                                std::make_shared<TribeBattleTargetTime>());
                                                        }
                                                        onAvailable();
                                                    }),
                                   Service::Reply<>(*this, onUnavailable));
}

void TribeHomeButton::OnClick() {
    Brackwell::Runtime::Telmora::PropertyLog(Database::Level(), "tribe_battle_open_popup", "", 0);
    // A status other than Started leads to the intro, whose start button sets Started; later taps
    // then go straight to the lobby.
    if (TribeService().EventStatus() == Service::TribeEventStatus::Started) {
        ShowPopUpOf(Brackwell::Runtime::PopUp::GetDefault<TribeBattlePopUp>());
    } else {
        ShowPopUpOf(Brackwell::Runtime::PopUp::GetDefault<TribeIntroPopUp>());
    }
}

void TribeTimerRefresher::OnCreate() {
    if (timer) {
        timer->SetHasLoop(false);
        // Registered under this component as the key, which OnDestroy uses again to remove the
        // callback before its captured pointer goes stale.
        timer->RegistryExpireTime(*this, [this] { Refresh(); });
    }
}

void TribeTimerRefresher::OnDestroy() {
    if (timer) {
        timer->UnRegistryExpireTime(*this);
    }
}

void TribeTimerRefresher::Refresh() {
    TribeService().CheckEventExist(Service::Reply<>(*this,
                                                    [this] {
                                                        if (timer) {
                                                            timer->SetupTargetTime(
                                                                std::make_shared<TribeBattleTargetTime>());
                                                        }
                                                    }),
                                   Service::Reply<>(*this, [this] {
                                       // When the event is over, closesPopup picks the lobby popup
                                       // found among the parents; otherwise the home button is
                                       // hidden, or this component's own object when no button is
                                       // set.
                                       if (closesPopup) {
                                           if (auto* popup = GetObject().GetComponentInParent<TribeBattlePopUp>()) {
                                               Brackwell::Runtime::DoHide(*popup);
                                           }
                                       } else {
                                           (homeButton ? *homeButton : GetObject()).SetActive(false);
                                       }
                                   }));
}

void TribeIntroPopUp::OnCreate() {
    if (startButton) {
        OnTap(*this, *startButton, [this] { StartEvent(); });
    }
}

void TribeIntroPopUp::StartEvent() {
    TribeService().SetEventStatus(Service::TribeEventStatus::Started);
    // The lobby opens once the intro has finished hiding. The callback captures nothing, so it
    // does not depend on the intro still existing.
    Brackwell::Runtime::DoHide(*this).OnComplete(
        [] { ShowPopUpOf(Brackwell::Runtime::PopUp::GetDefault<TribeBattlePopUp>()); });
}

void TribeBattlePopUp::OnEnable() {
    if (timer) {
        timer->SetupTargetTime(std::make_shared<TribeBattleTargetTime>());
    }
    if (tribeSelectBoard) {
        tribeSelectBoard->GetObject().SetActive(false);
    }
    if (tribeBattleBoard) {
        tribeBattleBoard->GetObject().SetActive(false);
    }
    if (message) {
        message->GetObject().SetActive(false);
    }
    if (loadingIcon) {
        loadingIcon->SetActive(true);
    }
    if (closeButton) {
        closeButton->SetActive(true);
    }
    loading.Stop();
    // Started before the request, so that a reply arriving at once finds a running routine to
    // stop. Stopping the previous one keeps a timeout from an earlier opening out of this one.
    loading = StartRoutine(GiveUpLoading());
    TribeService().GetEventData(
        Service::ITribeBattleService::RankingReply(*this, [this](const auto& data) { OnJoined(data); }),
        Service::ITribeBattleService::RankingReply(*this, [this](const auto& data) { OnNoTribe(data); }));
}

Engine::Routine TribeBattlePopUp::GiveUpLoading() {
    co_await Engine::Seconds(LOADING_SECONDS);
    // Reached only if no usable reply stopped the routine within 10 seconds. The request itself is
    // not cancelled: a late OnJoined still hides this message and shows the rankings.
    ShowMessage(UNREACHABLE_TEXT);
}

void TribeBattlePopUp::ShowMessage(const std::string& text) {
    if (loadingIcon) {
        loadingIcon->SetActive(false);
    }
    if (message) {
        message->SetText(text);
        message->GetObject().SetActive(true);
    }
    if (closeButton) {
        closeButton->SetActive(true);
    }
}

void TribeBattlePopUp::OnJoined(const Signals::TribeBattleRankingSignal& data) {
    loading.Stop();
    if (tribeSelectBoard) {
        tribeSelectBoard->GetObject().SetActive(false);
    }
    if (loadingIcon) {
        loadingIcon->SetActive(false);
    }
    if (message) {
        message->GetObject().SetActive(false);
    }
    if (tribeBattleBoard) {
        tribeBattleBoard->GetObject().SetActive(true);
        tribeBattleBoard->Setup(data);
    }
}

void TribeBattlePopUp::OnNoTribe(const Signals::TribeBattleRankingSignal& data) {
    // Valid ids run from 1 to TRIBES, so 0 is refused. Returning before loading.Stop() is what
    // leaves the give-up routine running.
    if (data.fewest_player_tribe_id < 1 || data.fewest_player_tribe_id > TribeSelectBoard::TRIBES) {
        // Nothing names the player's tribe: the give-up routine tells the player.
        return;
    }
    loading.Stop();
    if (tribeBattleBoard) {
        tribeBattleBoard->GetObject().SetActive(false);
    }
    if (loadingIcon) {
        loadingIcon->SetActive(false);
    }
    if (!tribeSelectBoard) {
        return;
    }
    // Once a tribe is joined the event data is asked for again, as the reply at hand holds no
    // joined tribe. If the second request also ends without one, the popup closes.
    TribeSelectBoard::OnTribeJoined.emplace_back(*this, [this] {
        TribeService().GetEventData(
            Service::ITribeBattleService::RankingReply(*this, [this](const auto& joined) { OnJoined(joined); }),
            Service::ITribeBattleService::RankingReply(*this,
                                                       [this](const auto&) { Brackwell::Runtime::DoHide(*this); }));
    });
    // Set up while still hidden, so the board appears with its tribe already chosen.
    tribeSelectBoard->Setup(data.fewest_player_tribe_id);
    tribeSelectBoard->GetObject().SetActive(true);
}

}  // namespace Tavimo::Runtime::Event::TribeBattle
