#pragma once

#include "social/clans/IClanService.h"

#include <vector>

namespace Tavimo::Runtime::Clan {

/// The clan service without a server: two sample clans to look at and join for the rest of the run; the clan joined
/// is the player's own until it leaves (`Get(0)`). What needs the
/// server to last (creating, editing, a leader's moves, answering join requests) is refused, so nobody pays for a
/// clan that the next start would not know. Answers come a little later on game time, as the server's would.
class DummyClanService : public IClanService {
public:
    static constexpr float ANSWER_SECONDS = 0.5f;
    static constexpr float LEAVE_SECONDS = 1;

    DummyClanService();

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
    void UpdateClanScore() override {}

    const Veltra::Mosswork::Team::TeamDataList& Teams() const { return teams; }

private:
    TeamPtr Find(int clanID) const;

    Veltra::Mosswork::Team::TeamDataList teams;
    int joined = 0;
};

}  // namespace Tavimo::Runtime::Clan
