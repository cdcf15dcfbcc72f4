/*
 * Asks the server whether a race event runs, turns the answer into one of two callbacks, and
 * passes won levels to the event's record. The question runs as a routine that waits for login,
 * sends, then polls a flag that the answer clears. The one-time handler is subscribed before the
 * routine starts, so no answer can arrive before someone listens.
 */
#include "events/racing/RaceComponents.h"

#include "engine/routines/Routine.h"
#include "net/data/UserDataManager.h"
#include "session/winlose/WinLoseManager.h"

namespace Tavimo::Runtime::Race {

template <class Self, class Event>
void RaceCheckEventExist<Self, Event>::CheckEventExist(std::function<void(TimeUtility::DateTimeData)> onAvailable,
                                                       std::function<void()> onUnavailable, Engine::Transform& asking) {
    isChecking = true;
    auto wait = std::make_shared<Engine::Subscription>();
    // The handler holds its own subscription weakly; a strong pointer inside it would keep the
    // subscription alive from within itself.
    std::weak_ptr<Engine::Subscription> weak = wait;
    *wait = Event::CheckAnswer::onMessageReceived.Subscribe(
        *this, [this, weak](bool exist, const TimeUtility::DateTimeData& end) {
            if (auto alive = weak.lock()) {
                alive->Unsubscribe();
            }
            OnResultReceived(exist, end);
        });
    // Spent waits are dropped here, at the next call, and not inside the handler while it still
    // runs.
    std::erase_if(waits, [](const auto& one) { return !one->Active(); });
    waits.push_back(std::move(wait));
    caller = Engine::Ref<Engine::Transform>(&asking);
    this->StartRoutine(Check(std::move(onAvailable), std::move(onUnavailable)));
}

template <class Self, class Event>
Engine::Routine RaceCheckEventExist<Self, Event>::Check(std::function<void(TimeUtility::DateTimeData)> onAvailable,
                                                        std::function<void()> onUnavailable) {
    co_await Engine::Until([] { return Veltra::Mosswork::UserData::Data::UserDataManager::Instance().LoginSuccess(); });
    typename Event::CheckEvent().Send();
    co_await Engine::Until([this] { return !isChecking; });
    // The caller may be gone after the wait, and the callbacks may refer to it, so neither is
    // called then.
    if (!caller) {
        co_return;
    }
    if (isEventExist) {
        if (onAvailable) {
            onAvailable(endTime);
        }
    } else if (onUnavailable) {
        onUnavailable();
    }
}

template <class Self, class Event>
void RaceCheckEventExist<Self, Event>::OnResultReceived(bool exist, const TimeUtility::DateTimeData& end) {
    endTime = end;
    isChecking = false;
    isEventExist = exist;
}

template <class Event>
void RaceCounter<Event>::OnStart() {
    // The handler captures nothing: the count lives in the stored record, not in this component.
    WinLoseManager::OnWin.Subscribe(*this, [] { RaceDataController<Event>::AddLevel(); });
}

template class RaceCheckEventExist<RacingTour::RacingTourCheckEventExist, RacingTourEvent>;
template class RaceCheckEventExist<VoyageTreasure::VoyageTreasureCheckEventExist, VoyageTreasureEvent>;
template class RaceCounter<RacingTourEvent>;
template class RaceCounter<VoyageTreasureEvent>;

}  // namespace Tavimo::Runtime::Race
