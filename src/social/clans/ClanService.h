#pragma once

#include "engine/signals/Signals.h"
#include "framework/services/MonoService.h"
#include "social/clans/IClanService.h"

#include <deque>
#include <memory>
#include <vector>

namespace Tavimo::Runtime::Clan {

/// The clan service over the game server, while its scene object lives; without a configured server it leaves the
/// offline one in place. Answers by record wait for the next record of their kind; answers by acknowledgement come
/// with the server's verdict. Waits end with this component, calling nobody.
class ClanService : public MonoService<IClanService>, public IClanService {
public:
    void Get(int clanID, TeamReply onDataReceived) override;
    void Create(const CreateTeamRequest& request, TeamReply onFinished) override;
    void Search(const std::string& query, TeamsReply onDataReceived) override;
    void GetRandomTeams(TeamsReply onDataReceived) override;
    void MakeCoLeader(int userId, Reply<bool> onFinished) override;
    void DemoteCoLeader(int userId, Reply<bool> onFinished) override;
    void KickOut(int userId, Reply<bool> onFinished) override;
    void LeaveClan(Reply<LeaveStatus> onLeaved) override;
    void JoinClan(int clanID, Reply<JoinStatus> onFinished) override;
    void Edit(const EditTeamRequest& request, TeamReply onFinished) override;
    void AcceptJoinRequest(int userId, int64_t roomMessageId, Reply<const Net::CSSCResponse&> onFinished) override;
    void RejectJoinRequest(int userId, int64_t roomMessageId, Reply<const Net::CSSCResponse&> onFinished) override;
    void UpdateClanScore() override;

    /// How an acknowledged join maps to a status: "Joined" and "Wait" count only when the server says success.
    static JoinStatus JoinStatusOf(bool success, const std::string& code);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// Sends `message` login-gated; false when it was dropped because no session is up.
    template <class M>
    bool SendGated(M message);
    template <class M>
    void SendAcknowledged(M message, std::function<void(const Net::CSSCResponse&)> onResponse);
    void SendRandomList();
    void AnswerJoinRequest(bool accept, int userId, int64_t roomMessageId, Reply<const Net::CSSCResponse&> reply);
    void EndCreate(TeamPtr team);
    void AnswerSearch(const Veltra::Mosswork::Team::TeamDataList& teams);

    Engine::SignalWaits waits;
    Engine::Subscription sessions;
    Engine::Subscription searchAnswers;

    /// A search sent and not yet answered, with the session activation it went out on.
    struct PendingSearch {
        TeamsReply reply;
        int64_t session = 0;
    };
    /// Searches in the order they were sent, each waiting for its own answer.
    std::deque<PendingSearch> searches;

    /// Everyone waiting for the random list in flight, first caller first.
    std::vector<TeamsReply> onRandomTeam;
    /// The session activation that the random list request went out under, 0 when it was dropped; it goes again
    /// once that session has gone.
    int64_t randomSentOn = 0;
    std::shared_ptr<Engine::Subscription> randomWait;

    bool createPending = false;
    /// The player's clan when the create was asked for: an answer naming it made nothing new.
    int clanBeforeCreate = 0;
    TeamReply onCreated;
    std::shared_ptr<Engine::Subscription> createWait;

    DESCRIBE(ClanService, (), ())
};

}  // namespace Tavimo::Runtime::Clan
