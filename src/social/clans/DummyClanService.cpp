/*
 * Answers clan requests from two sample clans in memory, with no network. A request works out its
 * result or refusal at once and hands it to Later, which calls the reply after a delay. The state
 * that changes is `joined`, the code of the player's clan: JoinClan sets it, LeaveClan clears it
 * and Get(0) reads it. It changes before the answer arrives, so a Get(0) made right after JoinClan
 * already finds the new clan.
 */
#include "social/clans/DummyClanService.h"

#include "engine/tweens/Tweens.h"
#include "net/messages/SdkMessages.h"

namespace Tavimo::Runtime::Clan {

using Veltra::Mosswork::Team::MemberData;
using Veltra::Mosswork::Team::TeamData;
using Veltra::Mosswork::Team::TeamDataList;

namespace {

constexpr int SAMPLE_LEADER = 12012091;
constexpr int SAMPLE_MEMBER = 1201202;

MemberData SampleMember(int code, std::string name, std::string role) {
    return {.code = code,
            .role = std::move(role),
            .level = 100,
            .name = std::move(name),
            .avatar_id = 1,
            .country_code = "VN",
            .frame_id = 1};
}

/// The sample leader and `members` copies of the sample member. Their role words are not the server's, so every
/// one of them reads as a plain member.
std::shared_ptr<TeamData> SampleTeam(int code, int logo, std::string name, std::string description, int members) {
    auto team = std::make_shared<TeamData>();
    team->code = code;
    team->owner_code = SAMPLE_LEADER;
    team->avatar_id = logo;
    team->name = std::move(name);
    team->description = std::move(description);
    team->max_member = 50;
    team->open = true;
    team->member_infos.push_back(SampleMember(SAMPLE_LEADER, "Mira", "Leader"));
    // The copies share one code, so a lookup by member code cannot tell them apart.
    team->member_infos.insert(team->member_infos.end(), members, SampleMember(SAMPLE_MEMBER, "Tobin", "Member"));
    // Counts the leader too: 16 members give 17, the "seventeen friends" of the second sample's
    // description.
    team->num_member = static_cast<int>(team->member_infos.size());
    return team;
}

/// Runs `action` `seconds` of game time from now.
void Later(float seconds, std::function<void()> action) {
    Engine::Tweens::Delay(seconds).OnComplete(std::move(action));
}

const char* const REFUSED_OFFLINE = "OFFLINE";

}  // namespace

DummyClanService::DummyClanService() {
    teams = {SampleTeam(1029310, 10, "Honey Keepers", "A quiet clan for slow evenings and tidy boards.", 1),
             SampleTeam(10293210, 9, "Stack Masters", "Seventeen friends who never leave a tile behind.", 16)};
}

// Returns the shared record itself, not a copy, or null for 0 and for unknown codes.
IClanService::TeamPtr DummyClanService::Find(int clanID) const {
    for (const TeamPtr& team : teams) {
        if (team->code == clanID && clanID != 0) {
            return team;
        }
    }
    return nullptr;
}

void DummyClanService::Get(int clanID, TeamReply onDataReceived) {
    // The lookup runs now, in the capture, so a join or leave during the delay does not change
    // this answer. With no clan joined, 0 stays 0 and the answer is null.
    Later(ANSWER_SECONDS, [found = Find(clanID == 0 ? joined : clanID), onDataReceived] { onDataReceived(found); });
}

void DummyClanService::Create(const CreateTeamRequest&, TeamReply onFinished) {
    // A clan made here would be gone at the next start, with its price.
    Later(ANSWER_SECONDS, [onFinished] { onFinished(nullptr); });
}

void DummyClanService::Search(const std::string& query, TeamsReply onDataReceived) {
    TeamDataList found;
    for (const TeamPtr& team : teams) {
        // The match is case-sensitive and may start anywhere in the name: "Keep" finds Honey
        // Keepers, "honey" finds nothing. An empty query matches both clans.
        if (team->name.find(query) != std::string::npos) {
            found.push_back(team);
        }
    }
    Later(ANSWER_SECONDS, [found, onDataReceived] { onDataReceived(found); });
}

void DummyClanService::GetRandomTeams(TeamsReply onDataReceived) {
    // Gives both clans in their fixed order. The list is copied but its pointers are not followed,
    // so the receiver shares the records with this service.
    Later(ANSWER_SECONDS, [found = teams, onDataReceived] { onDataReceived(found); });
}

// This and the next two calls answer false whoever is named, and the sample rosters stay as they
// are.
void DummyClanService::MakeCoLeader(int, Reply<bool> onFinished) {
    Later(ANSWER_SECONDS, [onFinished] { onFinished(false); });
}

void DummyClanService::DemoteCoLeader(int, Reply<bool> onFinished) {
    Later(ANSWER_SECONDS, [onFinished] { onFinished(false); });
}

void DummyClanService::KickOut(int, Reply<bool> onFinished) {
    Later(ANSWER_SECONDS, [onFinished] { onFinished(false); });
}

void DummyClanService::LeaveClan(Reply<LeaveStatus> onLeaved) {
    // Leaving without a clan also answers Success.
    joined = 0;
    Later(LEAVE_SECONDS, [onLeaved] { onLeaved(LeaveStatus::Success); });
}

void DummyClanService::JoinClan(int clanID, Reply<JoinStatus> onFinished) {
    const bool found = Find(clanID) != nullptr;
    // An unknown code keeps the present clan and answers Failed; a known one replaces it, with no
    // leave needed first.
    if (found) {
        joined = clanID;
    }
    Later(ANSWER_SECONDS, [onFinished, found] { onFinished(found ? JoinStatus::Joined : JoinStatus::Failed); });
}

void DummyClanService::Edit(const EditTeamRequest&, TeamReply onFinished) {
    Later(ANSWER_SECONDS, [onFinished] { onFinished(nullptr); });
}

void DummyClanService::AcceptJoinRequest(int, int64_t, Reply<const Net::CSSCResponse&> onFinished) {
    // The response is a temporary that lives until the reply returns, so a receiver that needs it
    // later must copy it.
    Later(ANSWER_SECONDS, [onFinished] { onFinished(Net::CSSCResponse("", false, "", REFUSED_OFFLINE)); });
}

void DummyClanService::RejectJoinRequest(int, int64_t, Reply<const Net::CSSCResponse&> onFinished) {
    Later(ANSWER_SECONDS, [onFinished] { onFinished(Net::CSSCResponse("", false, "", REFUSED_OFFLINE)); });
}

}  // namespace Tavimo::Runtime::Clan
