/*
 * Shows a race event from the home button to the claimed prize, with the stored record's state
 * choosing what appears. The button opens the wait, start or main popup; the start popup begins a
 * challenge once the server confirms it, and the main popup asks for the participants, ranks them
 * and fills the rows. Finishing or claiming writes the record through the data controller, whose
 * notice redraws the button. The two events share this code and differ in the constants of their
 * `Screens` and event types.
 */
#include "events/racing/RaceScreens.h"

#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/world/ParticleSystem.h"
#include "events/racing/RaceComponents.h"
#include "framework/popups/PopUp.h"
#include "home/helpers/RawImageScrolling.h"
#include "net/data/Database.h"
#include "rewards/display/PreviewRewardDisplay.h"
#include "rewards/display/RewardDisplayUtility.h"
#include "rewards/gifts/GiftConfigUtility.h"
#include "rewards/time/MonoCountdown.h"
#include "rewards/time/TargetTimes.h"
#include "social/leaderboard/PlayerProfilePreview.h"

#include <algorithm>
#include <stdexcept>

namespace Tavimo::Runtime::Race {
namespace {

using Brackwell::Runtime::PopUp;
using GiftStrings = ::Tavimo::Runtime::Event::GiftConfigUtility;

template <class T>
T* OpenPopUp() {
    T* popUp = PopUp::GetDefault<T>(true);
    if (popUp) {
        Brackwell::Runtime::DoShow(*popUp);
    }
    return popUp;
}

void SetActive(const Engine::Ref<Engine::Object>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void CountTo(TimeUtility::MonoCountdown& countdown, const Platform::DateTime& time) {
    countdown.SetupTargetTime(std::make_shared<TimeUtility::CustomTargetTime>(time));
}

}  // namespace

// Each event's popups and rows, by the classes that name their templates.
template <class Event>
struct Screens;

template <>
struct Screens<RacingTourEvent> {
    using Start = RacingTour::RacingTourStartPopup;
    using Wait = RacingTour::RacingTourWaitPopup;
    using Main = RacingTour::RacingTourMainPopup;
    using Check = RacingTour::RacingTourCheckEventExist;
    /// The car keeps its place when the level shown does not grow.
    static constexpr bool MOVE_ONLY_FORWARD = true;
    /// Only the winner's row shows a rank icon.
    static constexpr bool ICON_PER_PLACE = false;
    // The check's answer can carry the event's end, and a waiting button then counts to it.
    static constexpr bool COUNTDOWN_FROM_CHECK = true;
};

template <>
struct Screens<VoyageTreasureEvent> {
    using Start = VoyageTreasure::VoyageTreasureStartPopup;
    using Wait = VoyageTreasure::VoyageTreasureWaitPopup;
    using Main = VoyageTreasure::VoyageTreasureMainPopup;
    using Check = VoyageTreasure::VoyageTreasureCheckEventExist;
    // The ship sails from the start of the route to its place at each new data, whether or not the
    // level grew.
    static constexpr bool MOVE_ONLY_FORWARD = false;
    static constexpr bool ICON_PER_PLACE = true;
    // The voyage's answer carries no time, so the button keeps counting to the stored reset time.
    static constexpr bool COUNTDOWN_FROM_CHECK = false;
};

// ---- home button

template <class Event>
bool RaceOpenButton<Event>::Available() const {
    return Database::Level() >= Event::LEVEL_UNLOCK && RaceDataController<Event>::IsEventInTime();
}

template <class Event>
void RaceOpenButton<Event>::CheckAvailable(std::function<void()> onAvailable, std::function<void()> onUnavailable) {
    using Check = typename Screens<Event>::Check;
    // Below the unlock level, or with no checker present, the answer is given at once and the
    // server is not asked.
    if (Database::Level() < Event::LEVEL_UNLOCK || !Check::Instance) {
        onUnavailable();
        return;
    }
    Check::Instance->CheckEventExist(
        [countdown = monoCountdown, onAvailable](TimeUtility::DateTimeData end) {
            // The callback runs first, so the state tested below is the one it leaves behind, and
            // the countdown's target is set last.
            onAvailable();
            if constexpr (Screens<Event>::COUNTDOWN_FROM_CHECK) {
                if (countdown && RaceDataController<Event>::GetData().eventState == Event::State::WAIT) {
                    CountTo(*countdown, end.ToDateTime());
                }
            }
        },
        std::move(onUnavailable), GetTransform());
}

template <class Event>
void RaceOpenButton<Event>::OnEnable() {
    // Subscribed before the first drawing, because that drawing may itself fetch the data and
    // change the state.
    RaceDataController<Event>::OnUpdateData.Subscribe(*this, [this] { SetUpVisual(); });
    if (monoCountdown) {
        // The expiry does not redraw anything itself: when the fetch turns the wait into a start
        // offer, the notice above does.
        monoCountdown->RegistryExpireTime(*this, [] { RaceDataController<Event>::FetchData(); });
    }
    SetUpVisual();
}

template <class Event>
void RaceOpenButton<Event>::OnDisable() {
    RaceDataController<Event>::OnUpdateData.Unsubscribe(*this);
    if (monoCountdown) {
        monoCountdown->UnRegistryExpireTime(*this);
    }
}

// Draws the button for the stored state, and first moves on a wait or a block whose time has
// passed. The record is read again after each fetch, since the fetch may have changed it.
template <class Event>
void RaceOpenButton<Event>::SetUpVisual() {
    using Controller = RaceDataController<Event>;
    using State = typename Event::State;
    SetActive(tagGo, false);
    switch (Controller::GetData().eventState) {
    case State::WAIT:
        // Outside the window a voyage is set to wait for the next start, whatever reset time it
        // had; the tour keeps its own.
        if (!Controller::IsEventInTime()) {
            Controller::ResetEvent();
            Controller::FetchData();
        } else if (Controller::GetData().nextResetTime.ToDateTime() < Platform::Clock::UtcNow()) {
            // A wait already over (a new record's never set one, say) is a start offer now, not at the countdown's
            // next tick, which the check's answer may point elsewhere first.
            Controller::FetchData();
        }
        // If the fetch made a start offer, its notice has already drawn "START", and a countdown
        // set now would cover it.
        if (Controller::GetData().eventState == State::WAIT) {
            SetCountDown(Controller::GetData().nextResetTime.ToDateTime());
        }
        return;
    case State::START:
        SetText("START");
        SetActive(tagGo, true);
        return;
    case State::INPROGRESS:
        SetActive(tagGo, true);
        // A challenge started at 10:00 reads as finished from 13:00 on. Its state stays in
        // progress until the main popup ends it, so a click still leads there.
        if (Controller::GetCurrentChallengeEndTime() <= Platform::Clock::UtcNow()) {
            SetText("FINISHED");
        } else {
            SetCountDown(Controller::GetCurrentChallengeEndTime());
        }
        return;
    case State::BLOCK:
        // A block whose time has passed becomes a start offer here, before the button hides: hidden, it would
        // never look again.
        Controller::FetchData();
        if (Controller::GetData().eventState == State::BLOCK) {
            GetObject().SetActive(false);
        }
        return;
    }
    // Each known state returns above, so only a value outside the four gets here.
    throw std::out_of_range("a race event's record holds an unknown state");
}

template <class Event>
void RaceOpenButton<Event>::SetText(const std::string& s) {
    if (monoCountdown) {
        monoCountdown->GetObject().SetActive(false);
    }
    if (text) {
        text->GetObject().SetActive(true);
        text->SetText(s);
    }
}

template <class Event>
void RaceOpenButton<Event>::SetCountDown(const Platform::DateTime& time) {
    if (text) {
        text->GetObject().SetActive(false);
    }
    if (monoCountdown) {
        monoCountdown->GetObject().SetActive(true);
        CountTo(*monoCountdown, time);
    }
}

template <class Event>
void RaceOpenButton<Event>::OnClick() {
    using State = typename Event::State;
    switch (RaceDataController<Event>::GetData().eventState) {
    case State::WAIT:
        OpenPopUp<typename Screens<Event>::Wait>();
        break;
    case State::START:
        OpenPopUp<typename Screens<Event>::Start>();
        break;
    case State::INPROGRESS:
        OpenPopUp<typename Screens<Event>::Main>();
        break;
    // A blocked event has nothing to open.
    case State::BLOCK:
        break;
    }
    // The tag goes away on any click and comes back with the next drawing in a start or running
    // state.
    SetActive(tagGo, false);
}

// ---- start and wait popups

template <class Event>
void RaceStartPopup<Event>::OnCreate() {
    GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
}

template <class Event>
void RaceStartPopup<Event>::OnEnable() {
    if (monoCountdown) {
        // The offer lasts no longer than the event's window, so the popup closes itself at the
        // window's end.
        monoCountdown->RegistryExpireTime(*this, [this] { PopUp::Hide(GetObject()); });
        CountTo(*monoCountdown, RaceDataController<Event>::GetCurrentEventEndTime());
    }
}

template <class Event>
void RaceStartPopup<Event>::OnDisable() {
    if (monoCountdown) {
        monoCountdown->UnRegistryExpireTime(*this);
    }
    // Cleared on closing, so the next opening can send a start again.
    hasClick = false;
}

template <class Event>
void RaceStartPopup<Event>::OnClick() {
    // A second click before the popup is gone must not send a second start.
    if (hasClick) {
        return;
    }
    hasClick = true;
    // The challenge begins only once the server has taken it; the popup does not wait for the answer.
    if (startWait) {
        // A start from an earlier opening may still be unanswered. Its handler is dropped, so that
        // one answer cannot begin two challenges.
        startWait->Unsubscribe();
    }
    startWait = std::make_shared<Engine::Subscription>();
    std::weak_ptr<Engine::Subscription> weak = startWait;
    *startWait = Event::StartAnswer::OnMessageReceived.Subscribe(*this, [this, weak] {
        // One answer is enough: a further one would store a new start time and set the won levels
        // back to 0.
        if (auto alive = weak.lock()) {
            alive->Unsubscribe();
        }
        OnEventStart();
    });
    typename Event::StartChallenge().Send();
    PopUp::Hide(GetObject());
}

template <class Event>
void RaceStartPopup<Event>::OnEventStart() {
    // The record comes first, because the main popup counts down from the start time stored in it.
    RaceDataController<Event>::StartChallenge();
    ShowIntroPopUp();
}

template <class Event>
void RaceStartPopup<Event>::ShowIntroPopUp() {
    OpenPopUp<typename Screens<Event>::Main>();
}

template <class Event>
void RaceWaitPopup<Event>::OnEnable() {
    if (monoCountdown) {
        monoCountdown->RegistryExpireTime(*this, [this] { PopUp::Hide(GetObject()); });
        // The reset time is read once per opening; a later change of the record does not move this
        // countdown.
        CountTo(*monoCountdown, RaceDataController<Event>::GetData().nextResetTime.ToDateTime());
    }
}

template <class Event>
void RaceWaitPopup<Event>::OnDisable() {
    if (monoCountdown) {
        monoCountdown->UnRegistryExpireTime(*this);
    }
}

// ---- a participant's row

template <class Event>
void RaceUserElement<Event>::OnCreate() {
    // The row starts bare. `SetData` brings back the face, the vehicle and the icons, and the
    // claim button returns only with the claim effect.
    if (participantProfilePreview && participantProfilePreview->GetTransform().Parent()) {
        participantProfilePreview->GetTransform().Parent()->GetObject().SetActive(false);
    }
    if (vehicle) {
        vehicle->GetObject().SetActive(false);
    }
    if (btnClaim) {
        btnClaim->GetObject().SetActive(false);
    }
    for (const auto& icon : rankIconsList) {
        SetActive(icon, false);
    }
}

// Applies one answer to the row and may run many times: the face slides in once, while icons,
// level, vehicle and claim follow every call.
template <class Event>
void RaceUserElement<Event>::SetData(const RaceUserData& userData, int rank, bool canClaim) {
    if (userCode <= 0) {
        // The face is set by the row's first data and kept after it.
        userCode = userData.code;
        Engine::Transform* parent =
            participantProfilePreview ? participantProfilePreview->GetTransform().Parent() : nullptr;
        if (parent) {
            parent->SetLocalPosition(profileFrom);
            parent->GetObject().SetActive(true);
            participantProfilePreview->Setup(userData.profile, userData.code);
            Engine::Tweens::LocalMove(*parent, profileTo, 0.36f).SetTarget(*this);
        }
    }
    for (size_t i = 0; i < rankIconsList.size(); ++i) {
        // With rank 2, the voyage shows its third icon and the tour shows none; with rank 0 both
        // show the first.
        const bool shown = Screens<Event>::ICON_PER_PLACE ? static_cast<int>(i) == rank : i == 0 && rank == 0;
        SetActive(rankIconsList[i], shown);
    }
    // A participant with 0 levels now and 3 in the last challenge shows 3, and the vehicle stands
    // there too, though `Ranking` still sorts the row by the 0.
    const int level = userData.levelCleared > 0 ? userData.levelCleared : userData.recentLevelCleared;
    if (txtLevelCounter) {
        txtLevelCounter->SetText(std::to_string(level));
    }
    SetActive(objLevelCounter, level > 0);
    SetVehiclePosition(level);
    // Only the latest data's claim shows, and none once the claim is taken.
    const int offer = ++claimOffer;
    if (canClaim) {
        // The row and the offer are parameters and not captures: parameters are copied into the
        // coroutine's frame, while captures would die with the lambda object before the wait ends.
        StartRoutine([](RaceUserElement* row, int offer) -> Engine::Routine {
            co_await Engine::RealSeconds(0.6f);
            // If offer 4 is waiting when new data raises the counter to 5, the routine of offer 4
            // wakes and does nothing.
            if (row->claimOffer == offer) {
                row->ShowCanClaimRewardEffect();
            }
        }(this, offer));
    } else if (btnClaim) {
        btnClaim->GetObject().SetActive(false);
    }
}

template <class Event>
void RaceUserElement<Event>::SetVehiclePosition(int level) {
    // Kept before the overwrite, to tell below whether the level grew.
    const int previous = currentLevel;
    currentLevel = level;
    if (!vehicle) {
        return;
    }
    vehicle->GetObject().SetActive(true);
    if (vehicleFX) {
        vehicleFX->GetObject().SetActive(true);
        vehicleFX->Play();
    }
    // A slide still running from earlier data would go on moving the vehicle away from the
    // position set next.
    Engine::Tweens::Kill(*vehicle);
    vehicle->SetLocalPosition(startPos);
    // The route is split evenly by the levels needed: level 2 of the tour's 5 stands at two
    // fifths, level 3 of the voyage's 15 at one fifth.
    const Engine::Vector3 target =
        startPos + (finishPos - startPos) / static_cast<float>(Event::LEVEL_NEED_CLEAR) * static_cast<float>(level);
    // A tour car going from level 2 to 3 slides from the start line to its new place; at 2 again
    // it is put there without a slide.
    if (!Screens<Event>::MOVE_ONLY_FORWARD || previous < level) {
        Engine::Tweens::LocalMove(*vehicle, target, 0.5f).SetTarget(*vehicle);
    } else {
        vehicle->SetLocalPosition(target);
    }
}

template <class Event>
void RaceUserElement<Event>::ShowCanClaimRewardEffect() {
    if (fireworkFX) {
        fireworkFX->GetObject().SetActive(true);
        fireworkFX->Play();
    }
    if (btnClaim) {
        btnClaim->GetObject().SetActive(true);
        btnClaim->SetLocalPosition(claimFrom);
        Engine::Tweens::LocalMove(*btnClaim, claimTo, 0.3f).SetTarget(*this);
    }
}

template <class Event>
void RaceUserElement<Event>::HideClaimButton() {
    // Also cancels a claim effect still in its delay, which would otherwise bring the button back.
    ++claimOffer;
    if (btnClaim) {
        btnClaim->GetObject().SetActive(false);
    }
}

template <class Event>
Engine::Object* RaceUserElement<Event>::ClaimButton() const {
    // The main popup compares this object with the clicked one; a row without a claim button gives
    // null and matches no click.
    return btnClaim ? &btnClaim->GetObject() : nullptr;
}

// ---- the podium

template <class Event>
void RaceTopManager<Event>::OnCreate() {
    // The index in this list is the rank, counted from 0, and also the chest's index: the tour
    // fills one entry, the voyage three.
    giftsByRankList.clear();
    for (const std::string& reward : Event::RankRewards()) {
        giftsByRankList.push_back(GiftStrings::ParseGiftsListFromString(reward));
    }
    Engine::UI::Button::Clicked.Subscribe(*this, [this](Engine::UI::Button& button) {
        for (size_t i = 0; i < chestsList.size(); ++i) {
            // The click notice is shared by buttons, so the clicked object is compared with each
            // chest to find which one was meant.
            if (chestsList[i] && &chestsList[i]->GetObject() == &button.GetObject()) {
                ShowPreview(static_cast<int>(i));
            }
        }
    });
}

template <class Event>
void RaceTopManager<Event>::ShowPreview(int chest) {
    const auto at = static_cast<size_t>(chest);
    // A chest without a gift list shows nothing, as a second chest in the tour would.
    if (!previewRewardDisplay || at >= chestsList.size() || at >= giftsByRankList.size() || !chestsList[at]) {
        return;
    }
    // A chest with no offset of its own shows the preview 50 units above it.
    const Engine::Vector3 offset = at < previewOffsets.size() ? previewOffsets[at] : Engine::Vector3{0, 50, 0};
    previewRewardDisplay->Show(giftsByRankList[at], chestsList[at]->Position() + offset);
}

template <class Event>
void RaceTopManager<Event>::ClaimReward(int rank) {
    // Places beyond the prizes get nothing: rank 1 in the tour, rank 3 in the voyage.
    if (rank < 0 || rank >= static_cast<int>(giftsByRankList.size())) {
        return;
    }
    const auto& gifts = giftsByRankList[static_cast<size_t>(rank)];
    Reward::RewardDisplayUtility::Claim(gifts, Event::REWARD_SOURCE);
    Reward::RewardDisplayUtility::Show(gifts);
}

// ---- the race

template <class Event>
RaceUsers RaceMainPopup<Event>::Ranking(const RaceUsers& users, RaceUserData myData) {
    RaceUsers ranking = users;
    // `myData` is a copy, so the weight set here stays inside the ranking. With 3 levels each, the
    // player stands before another whose order is 0, but behind anyone with 4.
    myData.order = 1;
    ranking.push_back(std::move(myData));
    // Stable, so rows equal in all three keys keep the order in which the server sent them.
    std::stable_sort(ranking.begin(), ranking.end(), [](const RaceUserData& a, const RaceUserData& b) {
        if (a.levelCleared != b.levelCleared) {
            return a.levelCleared > b.levelCleared;
        }
        if (a.order != b.order) {
            return a.order > b.order;
        }
        return a.recentLevelCleared > b.recentLevelCleared;
    });
    return ranking;
}

template <class Event>
void RaceMainPopup<Event>::OnCreate() {
    rawImgsList = GetObject().template GetComponentsInChildren<RawImageScrolling>(true);
    Engine::UI::Button::Clicked.Subscribe(*this, [this](Engine::UI::Button& button) {
        // Only the player's own row is tested, as the other rows are never given a claim.
        if (myUserElement && myUserElement->ClaimButton() == &button.GetObject()) {
            OnClaimChestClick();
        }
    });
}

template <class Event>
void RaceMainPopup<Event>::OnEnable() {
    // The handler is in place before the request goes out, and stays while the popup is open, so
    // every later answer refreshes the rows too.
    Event::UsersAnswer::OnDataReceived.Subscribe(
        *this, [this](const RaceUsers& users, const RaceUserData& myData, bool onGoing, bool canClaim) {
            OnChallengeDatasResponded(users, myData, onGoing, canClaim);
        });
    typename Event::ListUsers().Send();
    Engine::Tweens::Complete(GetTransform());
    SetUpCountdown();
    ShowTapContinue(false);
}

template <class Event>
void RaceMainPopup<Event>::OnDisable() {
    // An answer that comes after closing is not applied; the next opening asks again.
    Event::UsersAnswer::OnDataReceived.Unsubscribe(*this);
    Engine::Tweens::Complete(GetTransform());
    if (monoCountdown) {
        monoCountdown->UnRegistryExpireTime(*this);
    }
}

template <class Event>
void RaceMainPopup<Event>::SetUpCountdown() {
    if (monoCountdown) {
        monoCountdown->GetObject().SetActive(true);
        // The handler is set before the target, since the challenge may already be over when the
        // popup opens.
        monoCountdown->RegistryExpireTime(*this, [this] { OnExpireTime(); });
        CountTo(*monoCountdown, RaceDataController<Event>::GetCurrentChallengeEndTime());
    }
    SetActive(finishText, false);
}

template <class Event>
void RaceMainPopup<Event>::OnExpireTime() {
    ShowTapContinue(true);
    if (monoCountdown) {
        monoCountdown->GetObject().SetActive(false);
    }
    SetActive(finishText, true);
    // Ends the challenge by the local clock, without waiting for the server to say so.
    ProcessFinishChallenge();
}

// Reached from the countdown's end, from an answer that the race is over with nothing to claim,
// and from the claim itself. Each call stores a fresh record, so a wait is counted from the latest
// one.
template <class Event>
void RaceMainPopup<Event>::ProcessFinishChallenge() {
    RaceDataController<Event>::FinishChallenge();
    ShowTapContinue(true);
}

template <class Event>
void RaceMainPopup<Event>::ShowTapContinue(bool show) {
    SetActive(tapContinue, show);
}

template <class Event>
void RaceMainPopup<Event>::OnChallengeDatasResponded(const RaceUsers& users, const RaceUserData& myData, bool onGoing,
                                                     bool canClaim) {
    // With too few others there is no race to show. The record goes back to waiting, and the fetch
    // turns it into a start offer at once if its time has passed.
    if (static_cast<int>(users.size()) < LEAST_OTHERS) {
        ShowTapContinue(true);
        RaceDataController<Event>::ResetEvent();
        RaceDataController<Event>::FetchData();
        return;
    }
    // With a prize still to claim, this step leaves the record alone, and the click on the claim
    // button ends the challenge.
    if (!onGoing && !canClaim) {
        ProcessFinishChallenge();
    }
    SetActive(finishedLine, !onGoing);
    for (RawImageScrolling* road : rawImgsList) {
        road->SetSpeed(0, onGoing ? 1.0f : 0.0f);
    }
    const RaceUsers ranking = Ranking(users, myData);
    // Finds a place by player code, 0 for the first. The ranking is built from these same users
    // and the player, so every code looked up below is in it.
    const auto place = [&ranking](int code) {
        const auto found =
            std::find_if(ranking.begin(), ranking.end(), [code](const RaceUserData& one) { return one.code == code; });
        return static_cast<int>(found - ranking.begin());
    };
    myRank = place(myData.code);
    if (myUserElement) {
        myUserElement->SetData(myData, myRank, canClaim);
    }
    // Users beyond the rows available are not shown, but they still count in the ranking and can
    // push the shown places down.
    for (size_t i = 0; i < users.size() && i < otherUserElementsList.size(); ++i) {
        if (otherUserElementsList[i]) {
            otherUserElementsList[i]->GetObject().SetActive(true);
            // The claim is always false here, so only the player's own row can offer one.
            otherUserElementsList[i]->SetData(users[i], place(users[i].code), false);
        }
    }
}

template <class Event>
void RaceMainPopup<Event>::OnClaimChestClick() {
    typename Event::ClaimReward().Send();
    if (topGiftManager) {
        // The gifts are given by the rank of the latest answer, without waiting for a reply to the
        // claim.
        topGiftManager->ClaimReward(myRank);
    }
    ProcessFinishChallenge();
    if (myUserElement) {
        // Hidden once the claim is sent, so the same button cannot be clicked for the prize again.
        myUserElement->HideClaimButton();
    }
}

// The member templates are defined in this file, so each event needs its classes instantiated here
// for other files to link against them.
template class RaceOpenButton<RacingTourEvent>;
template class RaceOpenButton<VoyageTreasureEvent>;
template class RaceStartPopup<RacingTourEvent>;
template class RaceStartPopup<VoyageTreasureEvent>;
template class RaceWaitPopup<RacingTourEvent>;
template class RaceWaitPopup<VoyageTreasureEvent>;
template class RaceUserElement<RacingTourEvent>;
template class RaceUserElement<VoyageTreasureEvent>;
template class RaceTopManager<RacingTourEvent>;
template class RaceTopManager<VoyageTreasureEvent>;
template class RaceMainPopup<RacingTourEvent>;
template class RaceMainPopup<VoyageTreasureEvent>;

}  // namespace Tavimo::Runtime::Race
