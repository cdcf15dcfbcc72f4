/*
 * Repairs the stored profile through three independent components that run when they start. Each
 * takes a fresh copy from Database, corrects it and writes it back only if something changed, so a
 * later one builds on what an earlier one saved.
 */
#include "home/profile/ProfileRepairers.h"

#include "engine/records/Types.h"
#include "engine/templates/Template.h"
#include "net/data/Database.h"
#include "net/data/UserDataManager.h"

#include <algorithm>
#include <set>

namespace Tavimo::Runtime::UI {

namespace {

bool Owns(const PlayerProfile& profile, int frame) {
    return std::find(profile.frameUnlocks.begin(), profile.frameUnlocks.end(), frame) != profile.frameUnlocks.end();
}

}  // namespace

// Counts code points, not bytes. Each round takes a lead byte and then its continuation bytes,
// those of the form 10xxxxxx. For the bytes 6E C3 A9 62 and a count of 2, at goes to 1 and then to
// 3, so the two-byte character stays whole. Shorter text comes back entire.
std::string FirstCharacters(const std::string& text, size_t count) {
    size_t at = 0;
    for (size_t taken = 0; at < text.size() && taken < count; ++taken) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
            ++at;
        }
    }
    return text.substr(0, at);
}

void DefaultProfileRepairer::OnStart() {
    PlayerProfile profile = Database::Profile();
    bool changed = false;
    if (!Database::HasRenamed()) {
        std::string name = profile.playerName.value_or("");
        if (name.empty()) {
            name = Veltra::Mosswork::UserData::Data::UserDataManager::Instance().clientData.userInfo.displayName;
        }
        name = FirstCharacters(name, LONGEST_NAME);
        // Compared before the assignment. A name that is not set differs from any string, even an
        // empty one, so it is then stored as set.
        changed = profile.playerName != name;
        profile.playerName = name;
    }
    if (!Owns(profile, profile.frameId)) {
        profile.frameId = 1;
        changed = true;
    }
    if (profile.avatarId == 0 && profile.avatarURL.empty()) {
        profile.avatarId = 1;
        changed = true;
    }
    if (changed) {
        Database::SetProfile(profile);
    }
}

void MissingFrameRepairer::OnStart() {
    PlayerProfile profile = Database::Profile();
    const int level = Database::Level();
    bool added = false;
    for (const auto& [frame, from] :
         {std::pair{LEVEL_FRAME, LEVEL_FRAME_FROM}, {HIGH_LEVEL_FRAME, HIGH_LEVEL_FRAME_FROM}}) {
        // The two grants are tested separately and the limits are inclusive: level 6 gives frame 8
        // only, while level 40 gives both if neither is owned.
        if (level >= from && !Owns(profile, frame)) {
            profile.UnlockFrame(frame);
            added = true;
        }
    }
    if (added) {
        std::sort(profile.frameUnlocks.begin(), profile.frameUnlocks.end());
        Database::SetProfile(profile);
    }
}

void FrameUnlockRepairer::OnStart() {
    PlayerProfile profile = Database::Profile();
    std::vector<int> distinct;
    std::set<int> seen;
    for (int frame : profile.frameUnlocks) {
        // The set only tells whether an id was met before, and the vector keeps the order: 1, 8,
        // 1, 9 becomes 1, 8, 9.
        if (seen.insert(frame).second) {
            distinct.push_back(frame);
        }
    }
    if (distinct.size() < profile.frameUnlocks.size()) {
        profile.frameUnlocks = std::move(distinct);
        Database::SetProfile(profile);
    }
}

void RegisterProfileRepairers() {
    using Engine::Types;
    Types::Component<DefaultProfileRepairer>("DefaultProfileRepairer");
    Types::Component<MissingFrameRepairer>("MissingFrameRepairer");
    Types::Component<FrameUnlockRepairer>("FrameUnlockRepairer");
}

}  // namespace Tavimo::Runtime::UI
