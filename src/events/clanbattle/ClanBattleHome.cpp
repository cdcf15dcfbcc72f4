/*
 * Ties the clan battle to the home screen: it keeps the rank rewards, asks whether a battle runs,
 * drives the icon's countdown, credits wins, pays finished battles and marks changed ranks. The
 * manager's static instance is the meeting point; the icon, the win counter and the reward payer
 * reach it there and each handles its absence. The existence check and the timer setup both wait
 * for login before they ask the registered service. Answers come back through callbacks, which may
 * run after the asking call has returned.
 */
#include "events/clanbattle/ClanBattleHome.h"

#include "board/level/LevelNotices.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "events/clanbattle/ClanBattlePopUp.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "net/data/UserDataManager.h"
#include "rewards/gifts/GiftSpriteManifest.h"
#include "rewards/time/MonoCountdown.h"
#include "social/clans/ClanSignals.h"

#include <typeindex>

namespace Tavimo::Runtime::Event::ClanBattle {

namespace {

bool LoggedIn() {
    return Veltra::Mosswork::UserData::Data::UserDataManager::Instance().LoginSuccess();
}

bool LeftClan(const Clan::MyClanUpdatedSignal& signal) {
    // A missing team and a team with code 0 both count as having no clan.
    return !signal.TeamData || signal.TeamData->code == 0;
}

// Returns a pointer into the list, valid only as long as that list is not changed. A rank without
// an entry, such as 0, gives null.
const ClanBattleRewardData* RewardOf(const std::vector<ClanBattleRewardData>& list, int rank) {
    const auto found = std::find_if(list.begin(), list.end(),
                                    [rank](const ClanBattleRewardData& entry) { return entry.rank == rank; });
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

void ClanBattleHomeManager::OnCreate() {
    // A second manager leaves the first one in place, yet still builds its own reward lists.
    if (!Instance) {
        Instance = Engine::Ref<ClanBattleHomeManager>(this);
    }
    const auto clanGifts = ClanBattleFetchRewards::FetchClanRewards();
    for (size_t index = 0; index < clanGifts.size(); ++index) {
        // List position becomes a 1-based rank: the gift at index 0 belongs to rank 1. All clan
        // ranks share the one coin picture.
        clanRewardList.push_back(
            {.rank = static_cast<int>(index) + 1, .sprite = coinRewardPreviewSprite, .gift = clanGifts[index]});
    }
    const auto memberGifts = ClanBattleFetchRewards::FetchParticipantRewards();
    const auto* pictures = GiftSpriteManifest::Default();
    for (size_t index = 0; index < memberGifts.size(); ++index) {
        const IGift& gift = *memberGifts[index];
        // The picture is looked up by the gift's run-time type, since `gift` is a reference to the
        // interface. Without a match the sprite stays empty, and the reward preview then keeps the
        // picture it has.
        const auto* picture = pictures ? pictures->Get(std::type_index(typeid(gift))) : nullptr;
        memberRewardList.push_back({.rank = static_cast<int>(index) + 1,
                                    .sprite = picture ? picture->sprite : std::string(),
                                    .gift = memberGifts[index]});
    }
    // A player who leaves the clan leaves its battle.
    clanChanges =
        Engine::Signals::Subscribe<Clan::MyClanUpdatedSignal>(*this, [this](const Clan::MyClanUpdatedSignal& signal) {
            if (LeftClan(signal)) {
                EventAvailable = false;
                eventService->ResetEvent();
            }
        });
}

void ClanBattleHomeManager::OnDestroy() {
    clanChanges.Unsubscribe();
    DiscardCheckEventExist();
    // Only the registered manager clears the reference, so destroying a spare one does not unhook
    // the one in use.
    if (Instance.Get() == this) {
        Instance = nullptr;
    }
}

const ClanBattleRewardData* ClanBattleHomeManager::GetClanReward(int rank) const {
    return RewardOf(clanRewardList, rank);
}

const ClanBattleRewardData* ClanBattleHomeManager::GetMemberReward(int rank) const {
    return RewardOf(memberRewardList, rank);
}

// Queues the callbacks that are set and starts one more check. Several callers may wait at once:
// the first answer serves everyone queued by then, and later answers find only what was added
// since.
void ClanBattleHomeManager::CheckEventExist(std::function<void()> onExist, std::function<void()> onNotExist,
                                            const Engine::Tracked* /*caller*/) {
    if (onExist) {
        onEventExist.push_back(std::move(onExist));
    }
    if (onNotExist) {
        onEventNotExist.push_back(std::move(onNotExist));
    }
    StartRoutine(CheckWhenLoggedIn());
}

void ClanBattleHomeManager::DiscardCheckEventExist() {
    onEventExist.clear();
    onEventNotExist.clear();
}

Engine::Routine ClanBattleHomeManager::CheckWhenLoggedIn() {
    co_await Engine::Until([] { return LoggedIn(); });
    Brackwell::Runtime::Service<IClanBattleService>::Impl().CheckEventExist(
        [this] {
            EventAvailable = true;
            Brackwell::Runtime::Service<IClanBattleService>::Impl().GetEndTime(nullptr);
            // The list is moved out before the calls, so a callback that asks again adds to a
            // fresh list and not to the one being walked. The opposite list is cleared before the
            // calls too, so that a renewed request is not thrown away.
            const auto waiting = std::exchange(onEventExist, {});
            onEventNotExist.clear();
            for (const auto& callback : waiting) {
                callback();
            }
        },
        [this] {
            EventAvailable = false;
            const auto waiting = std::exchange(onEventNotExist, {});
            onEventExist.clear();
            for (const auto& callback : waiting) {
                callback();
            }
        },
        this);
}

// Asks the service on each call and stores nothing, so a countdown follows an end time that
// changes while it runs.
Platform::DateTime ClanBattleTargetTime::EndTime() const {
    return Brackwell::Runtime::Service<IClanBattleService>::Impl().GetEndTime(nullptr);
}

void ClanBattleHomeButton::OnCreate() {
    if (timer) {
        timer->RegistryExpireTime(*this, [this] { OnTimerComplete(); });
    }
    clanChanges =
        Engine::Signals::Subscribe<Clan::MyClanUpdatedSignal>(*this, [this](const Clan::MyClanUpdatedSignal& signal) {
            if (LeftClan(signal)) {
                GetObject().SetActive(false);
            }
        });
}

void ClanBattleHomeButton::OnDestroy() {
    if (timer) {
        timer->UnRegistryExpireTime(*this);
    }
    clanChanges.Unsubscribe();
}

// Runs each time the icon is shown, so the countdown gets its target again after the icon was
// hidden.
void ClanBattleHomeButton::OnEnable() {
    StartRoutine(SetupTimerWhenLoggedIn());
}

Engine::Routine ClanBattleHomeButton::SetupTimerWhenLoggedIn() {
    co_await Engine::Until([] { return LoggedIn(); });
    // The reply may arrive when the button is already gone, so the reference is tested first. The
    // time passed in is ignored because the target time object asks the service itself.
    const Engine::Ref<ClanBattleHomeButton> self(this);
    Brackwell::Runtime::Service<IClanBattleService>::Impl().GetEndTime([self](Platform::DateTime) {
        if (self && self->timer) {
            self->timer->SetupTargetTime(std::make_shared<ClanBattleTargetTime>());
        }
    });
}

void ClanBattleHomeButton::OnTimerComplete() {
    if (timerText) {
        timerText->SetText("CLAIM");
    }
}

// With a manager the answer comes later through its queue; without one the icon is reported
// unavailable at once.
void ClanBattleHomeButton::CheckAvailable(std::function<void()> onAvailable, std::function<void()> onUnavailable) {
    if (ClanBattleHomeManager::Instance) {
        ClanBattleHomeManager::Instance->CheckEventExist(std::move(onAvailable), std::move(onUnavailable), this);
    } else if (onUnavailable) {
        onUnavailable();
    }
}

void ClanBattleHomeButton::Open() {
    ClanBattlePopUp::Open();
}

void ClanBattleCheckWin::OnCreate() {
    wins = LevelNotices::Won.Subscribe(*this, [] {
        if (ClanBattleHomeManager::Instance) {
            ClanBattleHomeManager::Instance->EventService().UpdateScore();
        }
    });
}

bool ClanBattleCheckClaimReward::OnSignal(const ClanBattleClaimableRewardSignal& signal) {
    // Guards against paying twice: a battle already paid on this device only has its claim sent
    // again. The mark is dropped by ClanBattleClaim::Forget when a server answer no longer offers
    // a claim.
    if (ClanBattleClaim::Paid()) {
        ClanBattleClaim::Resend();
        return true;
    }
    const ClanBattleHomeManager* manager = ClanBattleHomeManager::Instance.Get();
    // The signal's ranks are 1-based like those in the reward lists, so they are used unshifted. A
    // rank that earns nothing, or a missing manager, passes a null gift on.
    const ClanBattleRewardData* clan = manager ? manager->GetClanReward(signal.clanRank) : nullptr;
    const ClanBattleRewardData* member = manager ? manager->GetMemberReward(signal.playerRank) : nullptr;
    ClanBattleClaim::Pay(clan ? clan->gift : nullptr,
                         "Your clan finished at " + GetRankCount(signal.clanRank) + " position\nin Clan Battle!",
                         member ? member->gift : nullptr,
                         "Player finished at " + GetRankCount(signal.playerRank) + " position\nin Clan Battle!");
    return true;
}

void ClanBattleNotify::OnEnable() {
    // The marker starts hidden and appears only when the service reports a change.
    if (notify) {
        notify->SetActive(false);
    }
    const Engine::Ref<ClanBattleNotify> self(this);
    const auto show = [self](bool shown) {
        if (self && self->notify) {
            self->notify->SetActive(shown);
        }
    };
    Brackwell::Runtime::Service<IClanBattleService>::Impl().CheckRankChanged([show] { show(true); },
                                                                             [show] { show(false); });
    // The click signal covers buttons in general, so the clicked object is compared with the one
    // that should hide the marker.
    taps = Engine::UI::Button::Clicked.Subscribe(*this, [this](Engine::UI::Button& button) {
        if (disableNotifyButton && &button.GetObject() == disableNotifyButton.Get() && notify) {
            notify->SetActive(false);
        }
    });
}

void ClanBattleNotify::OnDisable() {
    taps.Unsubscribe();
}

}  // namespace Tavimo::Runtime::Event::ClanBattle
