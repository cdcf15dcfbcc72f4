/*
 * Keeps the balloon event's record: counts wins and losses from the level, starts and rests events
 * by the clock, and repairs older progress once. All of it works on copies, reading the record
 * with Data, changing it and writing it back whole with Store. WinStreakCounter moves the counted
 * pair of progress values, while the popup moves the shown pair through the setters here, and the
 * gap between the two is what the popup still has to play. AirBalloonStreakReset replaces the
 * record when the rest after an event is over.
 */
#include "events/balloon/AirBalloonStreak.h"

#include "engine/records/Types.h"
#include "engine/scene/Object.h"
#include "events/balloon/AirBalloonStreakPopup.h"
#include "events/balloon/StreakDataParser.h"
#include "net/data/Database.h"
#include "platform/Preferences.h"
#include "session/retry/RetryHandler.h"
#include "session/revive/ReviveController.h"
#include "session/winlose/WinLoseManager.h"

namespace Tavimo::Runtime {

// Returns the record by value, so a change to the result is lost unless it goes back through
// Store.
PlayerAirBalloonStreakData AirBalloonStreak::Data() {
    return Database::PlayerAirBalloonStreakData();
}

void AirBalloonStreak::Store(const PlayerAirBalloonStreakData& data) {
    Database::SetPlayerAirBalloonStreakData(data);
}

Platform::DateTime AirBalloonStreak::ExpireTime() {
    return Data().expireTime.ToDateTime();
}

bool AirBalloonStreak::IsEndEvent() {
    // The comparison is strict: at the exact moment of the end the event does not yet count as
    // ended.
    return ExpireTime() < Platform::Clock::UtcNow();
}

bool AirBalloonStreak::HasUnseenProgress() {
    const PlayerAirBalloonStreakData data = Data();
    // Any difference counts, in either direction. Two shown wins against none counted, as after a
    // loss, are unseen progress too.
    return data.reachedMilestone != data.normalMilestone || data.reachedStreakValue != data.currentStreakValue;
}

void AirBalloonStreak::AddWin(PlayerAirBalloonStreakData& data, const std::vector<int>& requirement) {
    if (data.reachedMilestone >= MILESTONE_COUNT) {
        return;
    }
    ++data.reachedStreakValue;
    // With a requirement of 2 and one win counted, this win makes 2, so the milestone moves on and
    // its wins restart at 0. When the table is shorter than the milestone number, wins still add
    // up but the milestone stays.
    if (static_cast<size_t>(data.reachedMilestone) < requirement.size() &&
        data.reachedStreakValue >= requirement[static_cast<size_t>(data.reachedMilestone)]) {
        ++data.reachedMilestone;
        data.reachedStreakValue = 0;
    }
}

std::vector<int> AirBalloonStreak::Requirement() {
    std::vector<int> requirement;
    for (const AirBalloonStreakData& milestone : UI::AirBalloonStreak::SO::StreakSO::ListData()) {
        requirement.push_back(milestone.streakNum);
    }
    return requirement;
}

void AirBalloonStreak::SetPlayerMilestoneData(int milestone) {
    // Reading the record afresh keeps the counted pair as it is. Moving to a milestone also clears
    // its shown wins, since they belonged to the one before.
    PlayerAirBalloonStreakData data = Data();
    data.normalMilestone = milestone;
    data.currentStreakValue = 0;
    Store(data);
}

void AirBalloonStreak::SetPlayerStreakData(int streak) {
    PlayerAirBalloonStreakData data = Data();
    data.currentStreakValue = streak;
    Store(data);
}

void AirBalloonStreak::SetAdsTaken(int id) {
    PlayerAirBalloonStreakData data = Data();
    if (data.adsMilestone.size() < MILESTONE_COUNT) {
        // Short lists are filled up with 0, meaning not taken, while marks already there are kept.
        // This also keeps the write below within the list.
        data.adsMilestone.resize(MILESTONE_COUNT, 0);
    }
    if (id >= 0 && id < MILESTONE_COUNT) {
        data.adsMilestone[static_cast<size_t>(id)] = 1;
        Store(data);
    }
}

void WinStreakCounter::OnCreate() {
    MonoSubscriber::OnCreate();
    subscriptions.push_back(WinLoseManager::OnWin.Subscribe(*this, [this] { AddStreakValue(); }));
    // A loss is just noted here, because a revive or extra moves can still undo it. The wins go in
    // SettleLoss, reached by going home or by the retry signal.
    subscriptions.push_back(WinLoseManager::OnLose.Subscribe(*this, [this] { isLosing = true; }));
    subscriptions.push_back(UI::ReviveController::OnRevive.Subscribe(*this, [this](bool) { isLosing = false; }));
    subscriptions.push_back(UI::ReviveController::OnMoreMoves.Subscribe(*this, [this](bool) { isLosing = false; }));
    subscriptions.push_back(ButtonBackToHome::OnBackHome.Subscribe(*this, [this] { SettleLoss(); }));
}

void WinStreakCounter::OnDestroy() {
    for (Engine::Subscription& subscription : subscriptions) {
        subscription.Unsubscribe();
    }
    subscriptions.clear();
    MonoSubscriber::OnDestroy();
}

bool WinStreakCounter::OnSignal(const RetrySignal&) {
    SettleLoss();
    return true;
}

void WinStreakCounter::OnPause(bool paused) {
    // Leaving the app costs nothing unless a loss is pending.
    if (!isLosing) {
        return;
    }
    PlayerAirBalloonStreakData data = AirBalloonStreak::Data();
    if (paused) {
        // The count is kept in memory while the stored one becomes 0. With 3 wins, coming back
        // restores 3, but if the app is closed for good while away the stored 0 stands.
        tempStreak = data.reachedStreakValue;
        ResetWinStreak();
    } else {
        data.reachedStreakValue = tempStreak;
        AirBalloonStreak::Store(data);
    }
}

void WinStreakCounter::AddStreakValue() {
    PlayerAirBalloonStreakData data = AirBalloonStreak::Data();
    AirBalloonStreak::AddWin(data, AirBalloonStreak::Requirement());
    AirBalloonStreak::Store(data);
}

void WinStreakCounter::ResetWinStreak() {
    PlayerAirBalloonStreakData data = AirBalloonStreak::Data();
    data.reachedStreakValue = 0;
    AirBalloonStreak::Store(data);
}

void WinStreakCounter::SettleLoss() {
    // Clearing the flag makes one loss count once, and a retry without a pending loss keeps the
    // wins.
    if (isLosing) {
        ResetWinStreak();
        isLosing = false;
    }
}

void AirBalloonStreakReset::OnCreate() {
    SerializedMonoBehaviourSingleton::OnCreate();
    if (AirBalloonStreak::ExpireTime() > Platform::Clock::UtcNow()) {
        ShowButton();
    }
}

void AirBalloonStreakReset::ShowButton() {
    if (button) {
        button->SetActive(true);
    }
}

// Walks the event's phases by the clock. With an end at 12:00 and 6 hours of rest, nothing happens
// up to 12:00, the rest lasts up to and including 18:00, and the first check after that starts a
// new event. Players below the unlock level never get past the first test.
bool AirBalloonStreakReset::CheckReset() {
    const Platform::DateTime now = Platform::Clock::UtcNow();
    PlayerAirBalloonStreakData data = AirBalloonStreak::Data();
    const Platform::DateTime expire = data.expireTime.ToDateTime();
    if (expire >= now || Database::Level() < AirBalloonStreak::LEVEL_UNLOCK) {
        return false;
    }
    const Platform::DateTime restEnd = expire + Platform::TimeSpan::FromHours(AirBalloonStreak::REST_HOURS);
    if (restEnd >= now) {
        // The first check within a rest stores the flag, and later ones show the button.
        if (data.isInRestTime) {
            ShowButton();
        } else {
            data.isInRestTime = true;
            AirBalloonStreak::Store(data);
        }
        return false;
    }
    ResetAirBalloonStreakData();
    return true;
}

void AirBalloonStreakReset::ResetAirBalloonStreakData() {
    const Platform::DateTime end =
        Platform::Clock::UtcNow() + Platform::TimeSpan::FromDays(AirBalloonStreak::ACTIVE_DAYS);
    // A new record is built instead of editing the old one, so no progress or ad marks carry over.
    // The end counts from now, not from the previous event's end.
    AirBalloonStreak::Store(PlayerAirBalloonStreakData(TimeUtility::DateTimeData(end), false));
    ShowButton();
}

void ConvertNewAirballoonData::OnEnable() {
    Platform::Preferences& preferences = Platform::Preferences::Shared();
    if (preferences.GetInt(KEY, 0) != 0) {
        return;
    }
    // The mark is set before the work, so the conversion is not tried again even when it returns
    // early below.
    preferences.SetInt(KEY, 1);
    const std::vector<int> requirement = AirBalloonStreak::Requirement();
    PlayerAirBalloonStreakData data = AirBalloonStreak::Data();
    // Gives 0 for a milestone outside the table, which the checks below must keep from turning
    // into a count of -1.
    const auto need = [&](int milestone) {
        return milestone >= 0 && static_cast<size_t>(milestone) < requirement.size()
                   ? requirement[static_cast<size_t>(milestone)]
                   : 0;
    };
    // A finished track has no requirement left to compare with; going on would take need as 0 and
    // store -1 wins.
    if (data.reachedMilestone >= static_cast<int>(requirement.size())) {
        return;
    }
    if (need(data.normalMilestone) > 0 && data.currentStreakValue >= need(data.normalMilestone)) {
        data.currentStreakValue = need(data.normalMilestone) - 1;
    }
    if (data.reachedStreakValue >= need(data.reachedMilestone)) {
        // With 3 wins needed and 3 counted this leaves 2, and the next AddWin reaches 3 and
        // completes the milestone.
        data.reachedStreakValue = need(data.reachedMilestone) - 1;
    }
    AirBalloonStreak::Store(data);
}

bool BalloonWinStreak::IsValid() const {
    // LEVEL_UNLOCK is this class's own 23, not the event's 22. Right after a milestone completes
    // its count is 0, so with the default minimum of 1 the card stays away until the next win.
    return Database::Level() >= LEVEL_UNLOCK && !AirBalloonStreak::IsEndEvent() &&
           AirBalloonStreak::Data().reachedStreakValue >= minStreakToDisplay;
}

void RegisterAirBalloonStreak() {
    using Engine::Types;
    Types::Record<AirBalloonStreakStrategy>("AirBalloonStreakStrategy");
    Types::Record<BalloonWinStreak>("Tavimo.Runtime.BalloonWinStreak");
    Types::Component<WinStreakCounter>("WinStreakCounter");
    // The reset is the one component here registered with an execution order of its own.
    Types::Component<AirBalloonStreakReset>("AirBalloonStreakReset", AirBalloonStreakReset::EXECUTION_ORDER);
    Types::Component<ConvertNewAirballoonData>("ConvertNewAirballoonData");
    RegisterAirBalloonStreakPopup();
}

}  // namespace Tavimo::Runtime
