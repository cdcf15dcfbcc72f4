/*
 * Joins two sources into reward tables: the asset's rows give icons and member-rank ranges, the
 * remote configuration gives the gifts. LoadAsset reads both once for each default manifest, Fetch
 * pairs each gift list with the asset row at the same position, and Get builds its table from
 * these pairs at the first look-up. Changes to rewardArray or rewardConfig after that look-up do
 * not reach Get, while RewardArrayConfig still follows them.
 */
#include "events/tribe/TribeRewardManifest.h"

#include "engine/assets/Assets.h"
#include "events/tribe/TribeBattleRewardConfig.h"
#include "rewards/gifts/GiftConfigUtility.h"

#include <algorithm>
#include <string_view>

namespace Tavimo::Runtime::Event::TribeBattle {

using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;

namespace {

/// Each ";" part of a configured text, empty parts kept, as its gift list.
std::vector<std::vector<std::shared_ptr<IGift>>> GiftLists(std::string_view config) {
    // A part's place decides its rank, so an empty one must keep its slot: "2swap;;500coin" gives
    // three lists, and 500coin stays with rank 3.
    std::vector<std::vector<std::shared_ptr<IGift>>> lists;
    while (true) {
        const size_t end = config.find(';');
        auto gifts = GiftConfigUtility::ParseGiftsListFromString(config.substr(0, end));
        std::erase(gifts, nullptr);
        lists.push_back(std::move(gifts));
        if (end == std::string_view::npos) {
            return lists;
        }
        config.remove_prefix(end + 1);
    }
}

// The shorter side sets the length: five gift lists over three asset rows give ranks 1 to 3. The
// rank comes from the position and replaces the one the asset row had.
template <class Row>
std::vector<Row> Fetch(const std::vector<Row>& assetRows, const std::string& config) {
    auto lists = GiftLists(config);
    std::vector<Row> rows;
    for (size_t index = 0; index < lists.size() && index < assetRows.size(); ++index) {
        Row row = assetRows[index];
        row.rank = static_cast<int>(index) + 1;
        row.gifts = std::move(lists[index]);
        rows.push_back(std::move(row));
    }
    return rows;
}

/// The asset at `path`, with the configured text of `key` as it reads now.
template <class Manifest>
Manifest LoadAsset(const char* path, std::string TribeBattleRewardConfig::*key) {
    Manifest made;
    if (const auto file = Engine::Assets::Find(path, Engine::Assets::Kind::Data)) {
        Engine::Json::Reader reader;
        reader.source = file->string();
        reader.rejectUnknown = true;
        made = Engine::Json::FromText<Manifest>(Engine::Assets::ReadText(*file), reader);
    }
    // Set after the parsing, which replaces the whole manifest and would wipe a text stored
    // earlier.
    made.rewardConfig = VeltraConfig::Instance<TribeBattleRewardConfig>().get()->*key;
    return made;
}

}  // namespace

TribeRewardManifest& TribeRewardManifest::Default() {
    static TribeRewardManifest manifest =
        LoadAsset<TribeRewardManifest>(Path, &TribeBattleRewardConfig::tribeBattleRankRewards);
    return manifest;
}

std::vector<TribeRewardData> TribeRewardManifest::RewardArrayConfig() const {
    return Fetch(rewardArray, rewardConfig);
}

// The pointer leads into the held table, which is not rebuilt once made, so it can be kept as long
// as the manifest lives.
const TribeRewardData* TribeRewardManifest::Get(int rank) {
    if (!rewardMap) {
        rewardMap.emplace();
        for (TribeRewardData& row : RewardArrayConfig()) {
            const int key = row.rank;
            rewardMap->insert_or_assign(key, std::move(row));
        }
    }
    const auto found = rewardMap->find(rank);
    return found == rewardMap->end() ? nullptr : &found->second;
}

TribeMemberRewardManifest& TribeMemberRewardManifest::Default() {
    static TribeMemberRewardManifest manifest =
        LoadAsset<TribeMemberRewardManifest>(Path, &TribeBattleRewardConfig::tribeBattlMemberRewards);
    return manifest;
}

std::vector<TribeMemberRewardData> TribeMemberRewardManifest::RewardArrayConfig() const {
    return Fetch(rewardArray, rewardConfig);
}

// With tiers of 1 to 3 and 3 to 10, rank 3 gets the second, since the search runs backwards, and
// rank 11 gets null.
const TribeMemberRewardData* TribeMemberRewardManifest::Get(int memberRank) {
    if (!rewardMap) {
        rewardMap = RewardArrayConfig();
    }
    // A rank in two ranges belongs to the later row, as a table filled row by row would have it.
    const auto found = std::find_if(rewardMap->rbegin(), rewardMap->rend(),
                                    [memberRank](const TribeMemberRewardData& row) { return row.Holds(memberRank); });
    return found == rewardMap->rend() ? nullptr : &*found;
}

}  // namespace Tavimo::Runtime::Event::TribeBattle
