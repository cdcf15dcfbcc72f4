/*
 * Three sources of the hoard's progress behind one set of calls: one in static memory, one in a
 * component's own fields, and one that asks the server. All of them keep a current pair, moved by
 * `UpdateData`, and a last pair, which `Claim` brings up to it. The first two answer within the
 * call, while the server's answers come later as signals, so callers must not count on a callback
 * having run when the call returns.
 */
#include "events/hoard/ColorHoardServices.h"

#include "net/connection/NetMonobehavior.h"
#include "net/data/UserDataManager.h"

namespace Tavimo::Runtime::Event::ColorHoard {

ColorHoardDataSignal ColorHoardProgress::Data() const {
    return {.currentStage = currentStage, .currentScore = currentScore, .lastStage = lastStage, .lastScore = lastScore};
}

ColorHoardProgress& DummyColorHoardService::Progress() {
    // One progress for all instances, kept until the program ends.
    static ColorHoardProgress progress{.currentStage = 2};
    return progress;
}

// The event is always on here, so the second callback is never called.
void DummyColorHoardService::CheckEventExist(std::function<void(Platform::DateTime)> onEventExist,
                                             std::function<void()> /*onEventNotExist*/) {
    if (onEventExist) {
        onEventExist(Platform::Clock::Now().Date());
    }
}

void DummyColorHoardService::GetData(std::function<void(const ColorHoardDataSignal&)> onData) {
    if (onData) {
        onData(Progress().Data());
    }
}

void DummyColorHoardService::UpdateData(int stage, int score) {
    Progress().currentStage = stage;
    Progress().currentScore = score;
}

void DummyColorHoardService::Claim() {
    // With both pairs equal, `ColorHoardPayout::Of` finds nothing more to pay for this progress.
    Progress().lastStage = Progress().currentStage;
    Progress().lastScore = Progress().currentScore;
}

void MonoDummyColorHoardService::CheckEventExist(std::function<void(Platform::DateTime)> onEventExist,
                                                 std::function<void()> onEventNotExist) {
    if (eventExist && onEventExist) {
        // The event ends at the next midnight: at 15:00 by this clock, nine hours are left.
        onEventExist(Platform::Clock::Now().Date() + Platform::TimeSpan::FromDays(1));
    } else if (!eventExist && onEventNotExist) {
        onEventNotExist();
    }
}

void MonoDummyColorHoardService::GetData(std::function<void(const ColorHoardDataSignal&)> onData) {
    if (onData) {
        onData({.currentStage = currentStage,
                .currentScore = currentScore,
                .lastStage = lastStage,
                .lastScore = lastScore});
    }
}

void MonoDummyColorHoardService::UpdateData(int stage, int score) {
    currentStage = stage;
    currentScore = score;
}

void MonoDummyColorHoardService::Claim() {
    lastStage = currentStage;
    lastScore = currentScore;
}

void ColorHoardService::OnCreate() {
    // The base hooks run only with a configured connection. `OnDestroy` makes the same test, so
    // that set-up and teardown stay paired.
    if (Net::NetMonobehavior::Configured()) {
        MonoService<IColorHoardService>::OnCreate();
    }
}

void ColorHoardService::OnDestroy() {
    if (Net::NetMonobehavior::Configured()) {
        MonoService<IColorHoardService>::OnDestroy();
    }
}

// The callbacks are taken by value, because the routine goes on after its caller has returned and
// references could dangle. Until the login succeeds, neither callback is called.
Engine::Routine ColorHoardService::CheckWhenLoggedIn(std::function<void(Platform::DateTime)> onEventExist,
                                                     std::function<void()> onEventNotExist) {
    co_await Engine::Until([] { return Veltra::Mosswork::UserData::Data::UserDataManager::Instance().LoginSuccess(); });
    // The wait is set up before the request is sent, so the answer can't arrive unheard; `GetData`
    // keeps the same order.
    waits.Once<ColorHoardEventSignal>(*this, [onEventExist, onEventNotExist](const ColorHoardEventSignal& signal) {
        if (signal.eventExist && onEventExist) {
            onEventExist(signal.endTime);
        } else if (!signal.eventExist && onEventNotExist) {
            onEventNotExist();
        }
    });
    CsColorHoardCheckEvent().Send();
}

void ColorHoardService::CheckEventExist(std::function<void(Platform::DateTime)> onEventExist,
                                        std::function<void()> onEventNotExist) {
    StartRoutine(CheckWhenLoggedIn(std::move(onEventExist), std::move(onEventNotExist)));
}

void ColorHoardService::GetData(std::function<void(const ColorHoardDataSignal&)> onData) {
    waits.Once<ColorHoardDataSignal>(*this, [onData = std::move(onData)](const ColorHoardDataSignal& signal) {
        if (onData) {
            onData(signal);
        }
    });
    CsColorHoardGetData().Send();
}

void ColorHoardService::UpdateData(int stage, int score) {
    // Nothing is kept locally; the new pair is seen here only through a later `GetData`.
    CsColorHoardUpdateData(stage, score).Send();
}

void ColorHoardService::Claim() {
    // The message carries no pair, so it is the server that settles which progress counts as paid.
    CsColorHoardClaimStage().Send();
}

}  // namespace Tavimo::Runtime::Event::ColorHoard
