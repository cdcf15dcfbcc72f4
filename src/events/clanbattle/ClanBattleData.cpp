/*
 * Puts a battle's clans and members in score order and finds a row's place by its code. Sorting
 * happens once, in the constructor, and the rank lookups count on that order, so a list changed
 * afterwards gives wrong places until it is sorted again.
 */
#include "events/clanbattle/ClanBattleData.h"

#include <algorithm>

namespace Tavimo::Runtime::Event::ClanBattle {

namespace {

template <class Row>
int RankOf(const std::vector<Row>& rows, int code) {
    // The first match wins if a code is listed twice. With 10 rows, an unknown code gives index 9.
    const auto found = std::find_if(rows.begin(), rows.end(), [code](const Row& row) { return row.code == code; });
    return found == rows.end() ? static_cast<int>(rows.size()) - 1 : static_cast<int>(found - rows.begin());
}

template <class Row>
void SortByScore(std::vector<Row>& rows) {
    // The stable sort keeps equal scores in the order received: 5, 9, 5 becomes 9, then the two
    // fives as they came.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.score > b.score; });
}

}  // namespace

ClanBattleRankingData::ClanBattleRankingData(std::vector<ClanRankingData> clans,
                                             std::vector<ClanBattleUserParticipant> members,
                                             std::shared_ptr<ClanRankingData> myClan,
                                             std::shared_ptr<ClanBattleUserParticipant> myData)
    : rankingClansData(std::move(clans)),
      rankingMembersData(std::move(members)),
      myClan(std::move(myClan)),
      myData(std::move(myData)) {
    // The own rows are kept apart from the lists and are not added to them. `isOnGoing` is not a
    // parameter and stays true until the caller sets it.
    SortByScore(rankingClansData);
    SortByScore(rankingMembersData);
}

int ClanBattleRankingData::GetClanRank(int code) const {
    return RankOf(rankingClansData, code);
}

int ClanBattleRankingData::GetMemberRank(int code) const {
    return RankOf(rankingMembersData, code);
}

}  // namespace Tavimo::Runtime::Event::ClanBattle
