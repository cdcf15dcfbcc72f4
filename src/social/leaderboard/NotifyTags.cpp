/*
 * Decides whether a notification tag shows, and with what text. A condition finds its result in
 * `IECheck`, asking the server where needed, and stores it; the components then read the stored
 * values and do not ask again while the result is marked as checked. `NotifyTagManager` sums up
 * several conditions in one tag, while a `BaseNotifyTag` shows a single condition. Both react to
 * button clicks through `NotifyButtons`.
 */
#include "social/leaderboard/NotifyTags.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/resources/Resource.h"
#include "framework/services/Service.h"
#include "net/config/GameConfigs.h"
#include "net/data/Database.h"
#include "net/data/UserDataManager.h"
#include "social/leaderboard/LeaderboardService.h"
#include "social/weekly/WeeklyContestDatabase.h"
#include "social/weekly/WeeklyContestMessages.h"

#include <algorithm>

namespace Tavimo::Runtime::Leaderboard::NotifyTag {

namespace {

constexpr const char* DEFAULT_TEXT = "!";
constexpr float MANAGER_WAIT_SECONDS = 1;

template <class T>
using Stored = Brackwell::Runtime::Resource<T>;

}  // namespace

// Stored under the type's name, not per object: conditions with the same type name share one
// result, and a manager can use what a tag has already asked. Nothing stored counts as unchecked.
bool BaseNotifyCondition::IsChecked() const {
    return Stored<bool>::Load("NotifyCheck_" + TypeName(), false);
}

void BaseNotifyCondition::SetIsChecked(bool checked) {
    Stored<bool>::Save("NotifyCheck_" + TypeName(), checked);
}

bool BaseNotifyCondition::IsNotify() const {
    return Stored<bool>::Load("NotifyShow_" + TypeName(), false);
}

void BaseNotifyCondition::SetIsNotify(bool notify) {
    Stored<bool>::Save("NotifyShow_" + TypeName(), notify);
}

std::string BaseNotifyCondition::NotifyText() const {
    return Stored<std::string>::Load("NotifyText_" + TypeName(), DEFAULT_TEXT);
}

void BaseNotifyCondition::SetNotifyText(const std::string& text) {
    Stored<std::string>::Save("NotifyText_" + TypeName(), text);
}

Engine::Routine FriendNotifyCondition::IECheck() {
    isChecking = true;
    std::weak_ptr<FriendNotifyCondition> weak = weak_from_this();
    // The answer may come after the condition is gone, so the callback holds it weakly and then
    // does nothing. Three requests store notify true and the text "3"; none store false and "0".
    Brackwell::Runtime::Service<Services::ILeaderboardService>::Impl().GetFriendRequests(
        [weak](const std::vector<UserRank>& users) {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            self->requestAmount = static_cast<int>(users.size());
            self->SetIsChecked(true);
            self->SetIsNotify(self->requestAmount > 0);
            self->SetNotifyText(std::to_string(self->requestAmount));
            self->isChecking = false;
        });
    // There is no time-out: without an answer this waits until the awaiting component's routine is
    // stopped, and the condition stays unchecked.
    co_await Engine::Until([this] { return !isChecking; });
}

Engine::Routine WeeklyContestNotifyCondition::IECheck() {
    using WeeklyContest::WeeklyContestDatabase;
    const std::optional<WeeklyInitLevelData> stored = Database::WeeklyEventInitData();
    const std::optional<std::vector<int>> group = stored ? stored->participantCodes : std::nullopt;
    if (!Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig::Instance<
             RemoteConfig::ABTest::WeeklyContestNotifyConfig>()
             ->isShowWcNotify ||
        !group) {
        // Off, or no group to have a place in (a claim or a continue drops it): nothing to ask.
        SetIsChecked(true);
        SetIsNotify(false);
        co_return;
    }
    isChecking = true;
    // The rank known before asking, against which the answer is compared.
    currentRank = WeeklyContestDatabase::GetMainPlayerRank();
    // Listening starts before the request goes out, and the first answer ends it, so one request
    // is settled once.
    answer = DataReceiverWeeklyContestRank::Subscribe(owner, [this](const ScWeeklyContestRank& message) {
        answer.Unsubscribe();
        std::vector<WeeklyContestRank> rows = message.users;
        // Highest level first; stable, so players on equal levels keep the order the server sent.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const auto& a, const auto& b) { return a.weeklyLevel > b.weeklyLevel; });
        const int code = Veltra::Mosswork::UserData::Data::UserDataManager::Instance().clientData.userInfo.code;
        const auto own = std::find_if(rows.begin(), rows.end(), [code](const auto& row) { return row.code == code; });
        // Places count from 0. With levels 5, 9 and 7 and the player on 7, the sorted rows give
        // place 1: a known rank of 1 shows no tag, 2 does. A player missing from the rows counts
        // as unmoved.
        const int place = own == rows.end() ? currentRank : static_cast<int>(own - rows.begin());
        SetIsChecked(true);
        SetIsNotify(place != currentRank);
        isChecking = false;
    });
    CsWeeklyContestRank(*group).Send();
    co_await Engine::Until([this] { return !isChecking; });
}

void NotifyTagEntity::SetNotifyText(const std::string& value) {
    if (notifyText) {
        notifyText->SetText(value);
    }
}

void NotifyTagEntity::Show(bool shown) {
    GetObject().SetActive(shown);
}

void NotifyButtons::OnEnable() {
    // Hears the clicks of all buttons and picks its own by address. A button in both lists first
    // hides the tag, then refreshes it.
    clicks = Engine::UI::Button::Clicked.Subscribe(*this, [this](Engine::UI::Button& clicked) {
        const auto is = [&clicked](const Engine::Ref<Engine::UI::Button>& button) { return button.Get() == &clicked; };
        if (std::any_of(deActiveButtons.begin(), deActiveButtons.end(), is)) {
            DeActiveNotify();
        }
        if (std::any_of(refreshButtons.begin(), refreshButtons.end(), is)) {
            RefreshNotify();
        }
    });
}

void NotifyButtons::OnDisable() {
    clicks.Unsubscribe();
}

void NotifyTagManager::OnEnable() {
    NotifyButtons::OnEnable();
    if (tagEntity) {
        tagEntity->Show(false);
    }
    runningCheck = StartRoutine(Check());
}

// The conditions are taken in order and the first that wants the tag ends the search, so those
// after it are not asked. Results already checked are read from the store.
Engine::Routine NotifyTagManager::Check() {
    co_await Engine::Seconds(MANAGER_WAIT_SECONDS);
    bool wanted = false;
    for (const auto& condition : notifyConditions) {
        if (!condition) {
            continue;
        }
        if (!condition->IsChecked()) {
            co_await condition->IECheck();
        }
        if (condition->IsNotify()) {
            wanted = true;
            break;
        }
    }
    if (tagEntity) {
        tagEntity->Show(wanted);
    }
    runningCheck = {};
}

// A check still under way is left to finish, so repeated clicks do not start several at once.
void NotifyTagManager::RefreshNotify() {
    if (!runningCheck.Running()) {
        runningCheck = StartRoutine(Check());
    }
}

// Hides the tag only; the stored results stay, and the next check can show it again.
void NotifyTagManager::DeActiveNotify() {
    if (tagEntity) {
        tagEntity->Show(false);
    }
}

void NotifyTagManager::OnDestroy() {
    // The checked marks are stored and would outlast this object; clearing them makes the next
    // manager ask anew.
    for (const auto& condition : notifyConditions) {
        if (condition && condition->IsChecked()) {
            condition->SetIsChecked(false);
        }
    }
}

template <class T>
void BaseNotifyTag<T>::OnEnable() {
    NotifyButtons::OnEnable();
    if (tagEntity) {
        tagEntity->Show(false);
    }
    RefreshNotify();
}

// A checked result is shown at once; otherwise the tag keeps its present state until the check has
// finished.
template <class T>
void BaseNotifyTag<T>::RefreshNotify() {
    if (condition->IsChecked()) {
        CheckAndShowNotify();
    } else {
        StartRoutine(StartCheck());
    }
}

template <class T>
Engine::Routine BaseNotifyTag<T>::StartCheck() {
    co_await condition->IECheck();
    CheckAndShowNotify();
}

template <class T>
void BaseNotifyTag<T>::CheckAndShowNotify() {
    if (!tagEntity) {
        return;
    }
    tagEntity->SetNotifyText(showNotifyText ? condition->NotifyText() : DEFAULT_TEXT);
    tagEntity->Show(condition->IsNotify());
}

// Unlike the manager's, this also drops the stored result, so the next refresh runs the check
// again.
template <class T>
void BaseNotifyTag<T>::DeActiveNotify() {
    condition->SetIsChecked(false);
    condition->SetIsNotify(false);
    if (tagEntity) {
        tagEntity->Show(false);
    }
}

// The template's bodies live in this source file, so a tag for another condition type needs its
// own line here to link.
template class BaseNotifyTag<FriendNotifyCondition>;
template class BaseNotifyTag<WeeklyContestNotifyCondition>;

void WeeklyContestNotifyTag::OnEnable() {
    WeeklyContestNotifyTagBase::OnEnable();
    if (tagEntity) {
        tagEntity->Show(false);
    }
}

}  // namespace Tavimo::Runtime::Leaderboard::NotifyTag
