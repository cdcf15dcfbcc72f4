/*
 * Sends the tribe battle's requests to the server and hands the answers to callbacks. Event checks
 * and boards first register a wait for their signal and then send through Gated, which lets one
 * request per kind through; the signal's handler frees the kind. A join uses the same gates but
 * settles on its own reply or a time-out. A match search has no gate: matchWait holds its
 * subscription, and a new search cancels the one before. Reports from the match, such as ClearHex
 * and QuitMatch, are sent and not followed up.
 */
#include "events/tribe/TribeBattleService.h"

#include "engine/tweens/Tweens.h"
#include "events/tribe/LoadLevelTribeBattle.h"
#include "events/tribe/TribeBattleMessages.h"
#include "framework/services/Service.h"
#include "net/connection/NetMonobehavior.h"
#include "net/data/UserDataManager.h"
#include "net/messages/SdkMessages.h"
#include "net/session/VFuture.h"
#include "session/helpers/Toast.h"

namespace Tavimo::Runtime::Event::TribeBattle::Service {

using namespace TribeBattle::CSSC;
using namespace TribeBattle::Signals;
using Net::CSSCResponse;
using Net::NetMonobehavior;

namespace {

// Keys of servicesMap: each kind has a gate of its own, so a board request in flight does not hold
// up a join.
const std::string CHECK = "CsTribeBattleCheckEvent";
const std::string EVENT_DATA = "CsTribeBattleGetEventData";
const std::string JOIN = "CsTribeBattleJoin";

bool LoggedIn() {
    return Veltra::Mosswork::UserData::Data::UserDataManager::Instance().LoginSuccess();
}

}  // namespace

void TribeBattleService::OnCreate() {
    // The base's OnCreate is skipped without a configured server, and OnDestroy repeats the test
    // so that the two stay paired.
    if (!NetMonobehavior::Configured()) {
        return;
    }
    MonoService<ITribeBattleService>::OnCreate();
    // Whatever was in flight went with the old session and will not be answered.
    sessions = NetMonobehavior::SessionActivated.Subscribe(*this, [this] {
        // Only the busy flags are cleared. The send counts run on, so a Gated time-out from the
        // old session cannot match a later request.
        for (auto& [kind, gate] : servicesMap) {
            gate.busy = false;
        }
    });
}

void TribeBattleService::OnDestroy() {
    sessions.Unsubscribe();
    if (NetMonobehavior::Configured()) {
        MonoService<ITribeBattleService>::OnDestroy();
    }
}

bool TribeBattleService::Busy(const std::string& kind) const {
    const auto found = servicesMap.find(kind);
    return found != servicesMap.end() && found->second.busy;
}

void TribeBattleService::Free(const std::string& kind) {
    servicesMap[kind].busy = false;
}

template <class M>
void TribeBattleService::Gated(const std::string& kind, M message) {
    Gate& gate = servicesMap[kind];
    if (gate.busy) {
        return;
    }
    if (!NetMonobehavior::SessionActive()) {
        // Dropped unsent: nothing is in flight, so the next call asks again.
        return;
    }
    message.Send();
    gate.busy = true;
    // The number marks this send. If send 1 is answered after 2 seconds and send 2 leaves at 4,
    // the first delay ends at 10, finds sends at 2 and leaves the gate busy for send 2.
    const int send = ++gate.sends;
    Engine::Tweens::Delay(REQUEST_SECONDS).SetLink(*this).OnComplete([this, kind, send] {
        if (servicesMap[kind].sends == send) {
            Free(kind);
        }
    });
}

Engine::Routine TribeBattleService::CheckWhenLoggedIn(Reply<> onEventExist, Reply<> onEventNotExist) {
    co_await Engine::Until(LoggedIn);
    // The wait is in place before the request goes out, so that the answer cannot arrive unheard.
    waits.Once<TribeEventExistSignal>(*this,
                                      [this, onEventExist, onEventNotExist](const TribeEventExistSignal& signal) {
                                          Free(CHECK);
                                          if (signal.event_exist) {
                                              onEventExist();
                                          } else {
                                              onEventNotExist();
                                          }
                                      });
    Gated(CHECK, CsTribeBattleCheckEvent());
}

void TribeBattleService::CheckEventExist(Reply<> onEventExist, Reply<> onEventNotExist) {
    StartRoutine(CheckWhenLoggedIn(std::move(onEventExist), std::move(onEventNotExist)));
}

void TribeBattleService::GetEventData(RankingReply onData, RankingReply onNoTribe) {
    waits.Once<TribeBattleRankingSignal>(*this, [this, onData, onNoTribe](const TribeBattleRankingSignal& signal) {
        Free(EVENT_DATA);
        // Both callbacks get the whole signal, as it also names the tribe that a player without
        // one is given.
        if (signal.myTribeId <= 0) {
            onNoTribe(signal);
        } else {
            onData(signal);
        }
    });
    Gated(EVENT_DATA, CsTribeBattleGetEventData());
}

// Either the server's reply or the REPLY_SECONDS delay can end a join, and the shared `answered`
// flag lets only the first of them run a callback. A call while another join is in flight returns
// at once and runs neither of its callbacks.
void TribeBattleService::JoinTribe(int tribeId, Reply<> onJoined, Reply<> onFailed) {
    Gate& gate = servicesMap[JOIN];
    if (gate.busy) {
        return;
    }
    gate.busy = true;
    auto answered = std::make_shared<bool>(false);
    const auto settle = [this, answered, onJoined, onFailed](bool joined) {
        if (*answered) {
            return;
        }
        *answered = true;
        Free(JOIN);
        if (joined) {
            onJoined();
        } else {
            onFailed();
        }
    };
    if (!NetMonobehavior::SessionActive()) {
        // Nothing is sent without a session, and the failure goes through settle so that the gate,
        // already marked busy, is freed again.
        Engine::Tweens::Delay(0).SetLink(*this).OnComplete([settle] { settle(false); });
        return;
    }
    CsTribeBattleJoin(tribeId)
        .Send(Net::VFuture::PROCESSED, static_cast<int>(REPLY_SECONDS))
        ->AddActionOnResponse(*this, [settle](const CSSCResponse& response) { settle(response.success); });
    // The reply handle tells nobody of its expiry: without this, the board that asked would wait for ever.
    Engine::Tweens::Delay(REPLY_SECONDS).SetLink(*this).OnComplete([settle] { settle(false); });
}

void TribeBattleService::FindMatch(MatchReply onMatchData, Reply<> onFailed) {
    // An earlier search is unsubscribed and cancelled first, so that its callback does not also
    // receive the new search's match.
    if (matchWait) {
        matchWait->Unsubscribe();
        matchWait.reset();
        CsTribeBattleCancelFindMatch().Send();
    }
    auto wait = std::make_shared<Engine::Subscription>();
    *wait = Engine::Signals::Subscribe<TribeBattleMatchSignal>(
        *this, [weak = std::weak_ptr<Engine::Subscription>(wait), onMatchData](const TribeBattleMatchSignal& signal) {
            // The handler holds its own subscription weakly, so that it does not keep it alive by
            // itself.
            if (auto alive = weak.lock()) {
                alive->Unsubscribe();
            }
            onMatchData(signal);
        });
    matchWait = wait;
    CsTribeBattleFindMatch()
        .Send(Net::VFuture::PROCESSED)
        ->AddActionOnResponse(*this, [wait, onFailed](const CSSCResponse& response) {
            // A successful reply runs no callback; the match itself comes with
            // TribeBattleMatchSignal.
            if (response.success) {
                return;
            }
            // The captured wait is used and not matchWait, which may by now belong to a newer
            // search.
            wait->Unsubscribe();
            onFailed();
            if (!response.message.empty()) {
                Brackwell::Runtime::Service<IToast>::Impl().DisplayMessage(response.message);
            }
        });
}

void TribeBattleService::AbortFindMatch() {
    if (!matchWait) {
        return;
    }
    matchWait->Unsubscribe();
    matchWait.reset();
    CsTribeBattleCancelFindMatch().Send();
}

void TribeBattleService::UpdateLevels() {
    // Lowered before the request goes out, so that an earlier load is not taken for the new one.
    TribeBattleLoadLevelStatus::IsLevelLoaded = false;
    CsGetTribeLevels().Send();
}

void TribeBattleService::CommitClientTimeOut() {
    CsTribeBattleMatchTimeOut().Send();
}

void TribeBattleService::CompleteLevel() {
    CsTribeBattleCompleteLevel().Send();
}

void TribeBattleService::ClearHex(int score) {
    CsTribeBattleClearHex(score).Send();
}

void TribeBattleService::QuitMatch() {
    CsTribeBattleQuitMatch().Send();
}

void TribeBattleService::ClaimReward() {
    CsTribeBattleClaimReward().Send();
}

void TribeBattleService::GetMatchRemainTime(Reply<int64_t, int64_t> onData) {
    // The callback is added before the request is sent, so that the reply finds it; each call
    // appends and replaces nothing.
    ScTribeMatchRemainTime::onDataReceived.push_back(
        [onData](int64_t remainMs, int64_t matchMs) { onData(remainMs, matchMs); });
    CsTribeMatchRemainTime().Send();
}

}  // namespace Tavimo::Runtime::Event::TribeBattle::Service
