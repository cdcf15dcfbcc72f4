/*
 * Loads the clan logo table on first use, checks it, and answers lookups from two indexes over the
 * same shared objects: `logos` keeps the table's order, `byId` finds by id.
 */
#include "social/clans/ClanLogoManifest.h"

#include "engine/assets/Assets.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Tavimo::Runtime::Clan {

ClanLogoManifest::ClanLogoManifest(const Table& table) {
    for (const ClanLogoData& logo : table.clanLogoArray) {
        auto kept = std::make_shared<const ClanLogoData>(logo);
        // `emplace` leaves an existing entry alone and reports false, which is how a repeated id
        // shows up.
        if (!byId.emplace(logo.id, kept).second) {
            throw std::runtime_error(fmt::format("the clan logo table holds id {} twice", logo.id));
        }
        logos.push_back(std::move(kept));
    }
    // Runs after the loop because `GetAll` searches the `logos` filled there.
    if (GetAll(LogoType::Default).empty()) {
        throw std::runtime_error("the clan logo table needs a logo of type Default");
    }
}

const ClanLogoManifest& ClanLogoManifest::Default() {
    // If loading throws, the static stays uninitialised and the next call tries again.
    static const ClanLogoManifest manifest = [] {
        const auto file = Engine::Assets::Require(path, Engine::Assets::Kind::Data);
        Engine::Json::Reader reader;
        reader.source = file.string();
        reader.rejectUnknown = true;
        return ClanLogoManifest(Engine::Json::FromText<Table>(Engine::Assets::ReadText(file), reader));
    }();
    return manifest;
}

// Uses `find` because `operator[]` would add an empty entry for an unknown id.
LogoPtr ClanLogoManifest::Get(int logoId) const {
    const auto found = byId.find(logoId);
    return found == byId.end() ? nullptr : found->second;
}

std::vector<LogoPtr> ClanLogoManifest::GetAll(LogoType logoType) const {
    std::vector<LogoPtr> found;
    for (const LogoPtr& logo : logos) {
        if (logo->logoType == logoType) {
            found.push_back(logo);
        }
    }
    return found;
}

LogoPtr GetLogo(const Veltra::Mosswork::Team::TeamData& team) {
    return ClanLogoManifest::Default().Get(team.avatar_id);
}

}  // namespace Tavimo::Runtime::Clan
