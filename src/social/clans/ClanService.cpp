#include "social/clans/ClanService.h"

#include "engine/tweens/Tweens.h"
#include "net/connection/NetMonobehavior.h"
#include "net/messages/SdkMessages.h"
#include "net/session/VFuture.h"
#include "social/clans/ClanDataManager.h"
#include "social/clans/ClanSignals.h"
#include "social/clans/TeamMessages.h"

namespace Tavimo::Runtime::Clan {

using namespace Veltra::Mosswork::Team;
using Net::CSSCResponse;
using Net::NetMonobehavior;

namespace {

/// What a request that could not reach the server is answered with.
const char* const NOT_SENT = "NOT_SENT";

}  // namespace

void ClanService::OnCreate() {
    if (!NetMonobehavior::Configured()) {
        return;
    }
    MonoService<IClanService>::OnCreate();
    // The player's clan is known from the start of every session, not only once the clan window has asked: the clan
    // chat joins its room on it. The answer refreshes ClanDataManager like any answer about the player's own clan.
    sessions = NetMonobehavior::SessionActivated.Subscribe(*this, [this] { SendGated(CsTeamInfo(0)); });
    searchAnswers = Engine::Signals::Subscribe<Signals::TeamSearchSignal>(
        *this, [this](const Signals::TeamSearchSignal& signal) { AnswerSearch(signal.TeamInfos); });
    if (!ClanDataManager::TeamData()) {
        SendGated(CsTeamInfo(0));
    }
}

void ClanService::OnDestroy() {
    sessions.Unsubscribe();
    searchAnswers.Unsubscribe();
    if (NetMonobehavior::Configured()) {
        MonoService<IClanService>::OnDestroy();
    }
}

template <class M>
bool ClanService::SendGated(M message) {
    if (!NetMonobehavior::SessionActive()) {
        return false;
    }
    message.Send();
    return true;
}

template <class M>
void ClanService::SendAcknowledged(M message, std::function<void(const CSSCResponse&)> onResponse) {
    if (!NetMonobehavior::SessionActive()) {
        // Nothing could answer it: the caller hears of the failure rather than waiting.
        Engine::Tweens::Delay(0).SetLink(*this).OnComplete(
            [onResponse] { onResponse(CSSCResponse("", false, "", NOT_SENT)); });
        return;
    }
    message.Send(Net::VFuture::PROCESSED)->AddActionOnResponse(*this, std::move(onResponse));
}

void ClanService::Get(int clanID, TeamReply onDataReceived) {
    // The server also sends the player's own clan whenever it changes, so a record answers only the request for its
    // clan: the own clan's for 0, and for another code that clan, or none when there is no such clan.
    waits.Once<Signals::ReceiveTeamInfoSignal>(
        *this, [clanID, onDataReceived](const Signals::ReceiveTeamInfoSignal& signal) {
            const bool answers =
                clanID == 0 ? signal.IsMyTeam : (signal.TeamInfo ? signal.TeamInfo->code == clanID : !signal.IsMyTeam);
            if (answers) {
                onDataReceived(signal.TeamInfo);
            }
            return answers;
        });
    SendGated(CsTeamInfo(clanID));
}

void ClanService::Create(const CreateTeamRequest& request, TeamReply onFinished) {
    if (createPending) {
        Engine::Tweens::Delay(0).SetLink(*this).OnComplete([onFinished] { onFinished(nullptr); });
        return;
    }
    createPending = true;
    onCreated = std::move(onFinished);
    clanBeforeCreate = ClanDataManager::HasClan() ? ClanDataManager::TeamCode() : 0;
    createWait =
        waits.Once<Signals::ReceiveTeamInfoSignal>(*this, [this](const Signals::ReceiveTeamInfoSignal& signal) {
            if (!signal.IsMyTeam) {
                return false;
            }
            const bool made =
                signal.TeamInfo && signal.TeamInfo->code != 0 && signal.TeamInfo->code != clanBeforeCreate;
            EndCreate(made ? signal.TeamInfo : nullptr);
            return true;
        });
    const CSTeamCreate message(request.LogoID, request.TeamName, request.Description, request.Type == ClanType::Open,
                               request.RequiredLevel);
    if (!SendGated(message)) {
        Engine::Tweens::Delay(0).SetLink(*this).OnComplete([this] { EndCreate(nullptr); });
    }
}

void ClanService::EndCreate(TeamPtr team) {
    if (!createPending) {
        return;
    }
    createPending = false;
    if (createWait) {
        createWait->Unsubscribe();
        createWait.reset();
    }
    const TeamReply reply = std::exchange(onCreated, nullptr);
    reply(std::move(team));
}

void ClanService::Search(const std::string& query, TeamsReply onDataReceived) {
    if (SendGated(CSTeamSearch(query))) {
        searches.push_back({std::move(onDataReceived), NetMonobehavior::Activations()});
    }
}

void ClanService::AnswerSearch(const Veltra::Mosswork::Team::TeamDataList& teams) {
    // The server answers searches in the order they were asked, on the session they went out on: the oldest one
    // asked on this session is the one answered. Those asked on a session that has ended will never be.
    while (!searches.empty() && searches.front().session != NetMonobehavior::Activations()) {
        searches.pop_front();
    }
    if (searches.empty()) {
        return;
    }
    const TeamsReply reply = std::move(searches.front().reply);
    searches.pop_front();
    reply(teams);
}

void ClanService::GetRandomTeams(TeamsReply onDataReceived) {
    const bool wasPending = !onRandomTeam.empty();
    if (onDataReceived.Reaches()) {
        onRandomTeam.push_back(std::move(onDataReceived));
    }
    // A request dropped without a session, or sent on one that has ended, will never be answered.
    const bool inFlight =
        randomSentOn != 0 && randomSentOn == NetMonobehavior::Activations() && NetMonobehavior::SessionActive();
    if (wasPending && inFlight) {
        return;
    }
    if (!randomWait || !randomWait->Active()) {
        randomWait =
            waits.Once<Signals::TeamRandomListSignal>(*this, [this](const Signals::TeamRandomListSignal& signal) {
                const std::vector<TeamsReply> waiting = std::exchange(onRandomTeam, {});
                randomSentOn = 0;
                for (const TeamsReply& reply : waiting) {
                    reply(signal.TeamInfos);
                }
                return true;
            });
    }
    randomSentOn = SendGated(CSTeamRandomList()) ? NetMonobehavior::Activations() : 0;
}

void ClanService::MakeCoLeader(int userId, Reply<bool> onFinished) {
    SendAcknowledged(CSSetCoLeader(userId),
                     [onFinished](const CSSCResponse& response) { onFinished(response.success); });
}

void ClanService::DemoteCoLeader(int userId, Reply<bool> onFinished) {
    SendAcknowledged(CSRemoveCoLeader(userId),
                     [onFinished](const CSSCResponse& response) { onFinished(response.success); });
}

void ClanService::KickOut(int userId, Reply<bool> onFinished) {
    SendAcknowledged(CSTeamRemoveMember(userId),
                     [onFinished](const CSSCResponse& response) { onFinished(response.success); });
}

void ClanService::LeaveClan(Reply<LeaveStatus> onLeaved) {
    SendAcknowledged(CSTeamLeave(), [onLeaved](const CSSCResponse& response) {
        onLeaved(response.success ? LeaveStatus::Success : LeaveStatus::Failed);
    });
}

JoinStatus ClanService::JoinStatusOf(bool success, const std::string& code) {
    if (!success) {
        return JoinStatus::Failed;
    }
    if (code == "Joined") {
        return JoinStatus::Joined;
    }
    if (code == "Wait") {
        return JoinStatus::WaitForAccepting;
    }
    return JoinStatus::Failed;
}

void ClanService::JoinClan(int clanID, Reply<JoinStatus> onFinished) {
    SendAcknowledged(CSTeamJoinRequest(clanID), [onFinished](const CSSCResponse& response) {
        onFinished(JoinStatusOf(response.success, response.code));
    });
}

void ClanService::Edit(const EditTeamRequest& request, TeamReply onFinished) {
    const CSEditTeamInfo message(request.LogoID, request.TeamName, request.Description, request.Type == ClanType::Open,
                                 request.RequiredLevel);
    SendAcknowledged(message, [this, clanID = request.ClanID, onFinished](const CSSCResponse& response) {
        if (!response.success) {
            onFinished(nullptr);
            return;
        }
        Get(clanID, onFinished);
    });
}

void ClanService::AnswerJoinRequest(bool accept, int userId, int64_t roomMessageId, Reply<const CSSCResponse&> reply) {
    SendAcknowledged(CSTeamJoinResponse(accept, userId, roomMessageId),
                     [reply](const CSSCResponse& response) { reply(response); });
}

void ClanService::AcceptJoinRequest(int userId, int64_t roomMessageId, Reply<const CSSCResponse&> onFinished) {
    AnswerJoinRequest(true, userId, roomMessageId, std::move(onFinished));
}

void ClanService::RejectJoinRequest(int userId, int64_t roomMessageId, Reply<const CSSCResponse&> onFinished) {
    AnswerJoinRequest(false, userId, roomMessageId, std::move(onFinished));
}

void ClanService::UpdateClanScore() {
    SendGated(CsUpdateTeamScore());
}

}  // namespace Tavimo::Runtime::Clan
