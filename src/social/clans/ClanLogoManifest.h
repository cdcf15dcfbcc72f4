#pragma once

#include "engine/records/Json.h"
#include "social/clans/TeamData.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tavimo::Runtime::Clan {

DEFINE_ENUM(LogoType, Default, NationalFlag)

/// One clan logo: clans store its `id`.
struct ClanLogoData {
    int id = 0;
    LogoType logoType = LogoType::Default;
    /// The key of its picture.
    std::string sprite;

    DESCRIBE(ClanLogoData, (), (id, logoType, sprite))
};

using LogoPtr = std::shared_ptr<const ClanLogoData>;

/// The table of clan logos, in the order the picker shows them. It is read once; the same id always gives the same
/// logo object, so screens may compare logos by identity.
class ClanLogoManifest {
public:
    static constexpr const char* path = "Clan/ClanLogoManifest";

    static const ClanLogoManifest& Default();

    /// Null for an id the table lacks.
    LogoPtr Get(int logoId) const;
    const std::vector<LogoPtr>& GetAll() const { return logos; }
    std::vector<LogoPtr> GetAll(LogoType logoType) const;

    struct Table {
        std::vector<ClanLogoData> clanLogoArray;
        DESCRIBE(Table, (), (clanLogoArray))
    };

    /// Throws when the table repeats an id or has no logo of type `Default`.
    explicit ClanLogoManifest(const Table& table);

private:
    std::vector<LogoPtr> logos;
    std::map<int, LogoPtr> byId;
};

/// The logo of `team`, or null.
LogoPtr GetLogo(const Veltra::Mosswork::Team::TeamData& team);

}  // namespace Tavimo::Runtime::Clan
