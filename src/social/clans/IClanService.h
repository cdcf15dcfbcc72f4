#pragma once

#include "engine/core/Ref.h"
#include "social/clans/ClanTypes.h"
#include "social/clans/TeamData.h"

#include <functional>
#include <memory>
#include <utility>

namespace Net {
class CSSCResponse;
}

namespace Tavimo::Runtime::Clan {

/// An answer's way back to whoever asked. It holds its owner weakly: once the owner is destroyed (the screen that
/// asked has closed), calling it does nothing. An empty one calls nobody.
template <class... Args>
class Reply {
public:
    Reply() = default;
    Reply(std::nullptr_t) {}
    Reply(const Engine::Tracked& owner, std::function<void(Args...)> action)
        : owner(owner.Token()), action(std::move(action)) {}

    /// Whether a call would reach someone.
    bool Reaches() const { return action && !owner.expired(); }
    void operator()(Args... args) const {
        if (Reaches()) {
            action(std::forward<Args>(args)...);
        }
    }

private:
    std::weak_ptr<const void> owner;
    std::function<void(Args...)> action;
};

class DummyClanService;

/// The one door from the clan screens to the server. Answers come on a later frame, or not at all when the request
/// cannot reach the server; no call throws. Where an operation says "null", the record is null when the server
/// refused or the request could not be sent.
class IClanService {
public:
    using DefaultService = DummyClanService;
    using TeamPtr = std::shared_ptr<Veltra::Mosswork::Team::TeamData>;
    using TeamReply = Reply<TeamPtr>;
    using TeamsReply = Reply<const Veltra::Mosswork::Team::TeamDataList&>;

    virtual ~IClanService() = default;

    /// The clan `clanID`, 0 for the player's own; the next clan record that arrives answers, whichever it is, so
    /// ask one at a time.
    virtual void Get(int clanID, TeamReply onDataReceived) = 0;
    /// The new clan, now the player's own, or null when it was refused or could not be asked for. One create is
    /// pending at a time: a call while one waits answers null at once.
    virtual void Create(const CreateTeamRequest& request, TeamReply onFinished) = 0;
    /// Each search has its own answer, the clans found for its query, even when several are in flight.
    virtual void Search(const std::string& query, TeamsReply onDataReceived) = 0;
    /// Calls made while one request is in flight share its answer, first caller first.
    virtual void GetRandomTeams(TeamsReply onDataReceived) = 0;
    virtual void MakeCoLeader(int userId, Reply<bool> onFinished) = 0;
    virtual void DemoteCoLeader(int userId, Reply<bool> onFinished) = 0;
    virtual void KickOut(int userId, Reply<bool> onFinished) = 0;
    virtual void LeaveClan(Reply<LeaveStatus> onLeaved) = 0;
    virtual void JoinClan(int clanID, Reply<JoinStatus> onFinished) = 0;
    /// The edited clan as read afterwards, or null when the edit was refused.
    virtual void Edit(const EditTeamRequest& request, TeamReply onFinished) = 0;
    virtual void AcceptJoinRequest(int userId, int64_t roomMessageId, Reply<const Net::CSSCResponse&> onFinished) = 0;
    virtual void RejectJoinRequest(int userId, int64_t roomMessageId, Reply<const Net::CSSCResponse&> onFinished) = 0;
    /// After a won level that advanced the player; nothing answers.
    virtual void UpdateClanScore() = 0;
};

}  // namespace Tavimo::Runtime::Clan

#include "social/clans/DummyClanService.h"
