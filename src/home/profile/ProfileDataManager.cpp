/*
 * Reads the avatar, frame and font lists from their data files and answers lookups against them,
 * next to reads and writes of the player's stored profile. The first lookup loads all three lists
 * into one shared catalogue, which does not change afterwards, while the stored profile is asked
 * for anew at each call.
 */
#include "home/profile/ProfileDataManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/records/Types.h"
#include "engine/templates/Template.h"
#include "home/profile/SocialLogin.h"
#include "net/data/Database.h"

#include <stdexcept>

namespace {

using namespace Tavimo::Runtime::UI::ProfilePresent;

template <class Collection>
Collection Load() {
    const auto path = Engine::Assets::Require(Collection::PATH, Engine::Assets::Kind::Data);
    Engine::Json::Reader reader;
    reader.source = path.string();
    reader.rejectUnknown = true;
    return Engine::Json::FromText<Collection>(Engine::Assets::ReadText(path), reader);
}

/// A catalogue list in its file's order, looked up by id.
template <class Item>
class Lookup {
public:
    explicit Lookup(std::vector<std::shared_ptr<Item>> items) : items(std::move(items)) {
        // The parameter has the same name and has just been moved from, so the member must be
        // reached through this.
        for (const auto& item : this->items) {
            if (!item) {
                throw std::runtime_error("the profile catalogue holds an empty item");
            }
        }
        // RandomId starts at index 1, so a list of one item would leave it nothing to pick.
        if (this->items.size() < 2) {
            throw std::runtime_error("the profile catalogue needs at least two items of each kind");
        }
    }

    // Searches from the front, so of two items with the same id the earlier one is found. Null
    // when no item has the id.
    std::shared_ptr<const Item> Find(int id) const {
        for (const auto& item : items) {
            if (item->Id() == id) {
                return item;
            }
        }
        return nullptr;
    }
    std::shared_ptr<const Item> Get(int id) const {
        auto found = Find(id);
        // The constructor has ruled out an empty list, so front() exists and callers get an item,
        // not null.
        return found ? found : items.front();
    }
    std::vector<std::shared_ptr<const Item>> All() const { return {items.begin(), items.end()}; }
    /// An id from the second item on.
    int RandomId() const { return items[Engine::Random::Range(1, static_cast<int>(items.size()))]->Id(); }

private:
    std::vector<std::shared_ptr<Item>> items;
};

struct Catalogue {
    Lookup<ProfileAvatar> avatars{Load<ProfileAvatarCollection>().Avatars};
    Lookup<ProfileFrame> frames{Load<ProfileFrameCollection>().Frames};
    Lookup<ProfileFont> fonts{Load<ProfileFontCollection>().Names};
};

// Built on the first call. If loading throws, the static stays unset and the next call tries
// again.
const Catalogue& TheCatalogue() {
    static const Catalogue catalogue;
    return catalogue;
}

}  // namespace

MainPlayerProfile ProfileDataManager::MainPlayerProfile() {
    // The leading :: is needed because inside this class the method hides the type of the same
    // name.
    return ::MainPlayerProfile(Tavimo::Runtime::Database::Profile());
}

std::shared_ptr<const ProfileDataManager::ProfileAvatar> ProfileDataManager::MainPlayerAvatar() {
    return GetMyAvatar(MainPlayerProfile().avatarId);
}

std::shared_ptr<const ProfileDataManager::ProfileFrame> ProfileDataManager::MainPlayerFrame() {
    return GetFrame(MainPlayerProfile().frameId);
}

std::shared_ptr<const ProfileDataManager::ProfileAvatar> ProfileDataManager::GetMyAvatar(int avatarId) {
    // Logged out, id 0 becomes 1; logged in it stays 0, and an id such as 5 passes through either
    // way.
    return GetAvatar(avatarId == 0 && !Tavimo::Runtime::UI::SocialLoginManager::IsLoggedIn() ? DefaultAvatarId
                                                                                             : avatarId);
}

std::shared_ptr<const ProfileDataManager::ProfileAvatar> ProfileDataManager::GetAvatar(int avatarId) {
    return TheCatalogue().avatars.Get(avatarId);
}

// Looks up the id as it stands, without the login test of GetMyAvatar. An unknown id gives the
// first item's key, or an empty string if that item is the social one.
std::string ProfileDataManager::GetAvatar(const PlayerProfile& profile) {
    auto item = GetAvatar(profile.avatarId);
    if (dynamic_cast<const SocialProfileAvatar*>(item.get())) {
        return {};
    }
    return item->SpriteRef();
}

std::shared_ptr<const ProfileDataManager::ProfileFrame> ProfileDataManager::GetFrame(int frameId) {
    return TheCatalogue().frames.Get(frameId);
}

std::shared_ptr<const ProfileDataManager::ProfileFont> ProfileDataManager::GetFont(int fontId) {
    return TheCatalogue().fonts.Get(fontId);
}

std::vector<std::shared_ptr<const ProfileDataManager::ProfileAvatar>> ProfileDataManager::GetAvatarCollection() {
    return TheCatalogue().avatars.All();
}

std::vector<std::shared_ptr<const ProfileDataManager::ProfileFrame>> ProfileDataManager::GetFrameCollection() {
    return TheCatalogue().frames.All();
}

std::vector<std::shared_ptr<const ProfileDataManager::ProfileFont>> ProfileDataManager::GetFontCollection() {
    return TheCatalogue().fonts.All();
}

std::vector<std::shared_ptr<const ProfileDataManager::ProfileFrame>> ProfileDataManager::GetOwnerFrames() {
    std::vector<std::shared_ptr<const ProfileFrame>> owned;
    for (int id : Tavimo::Runtime::Database::Profile().frameUnlocks) {
        // Find, not Get: the fallback would turn an unknown id into the first frame, as if the
        // player owned it.
        if (auto frame = TheCatalogue().frames.Find(id)) {
            owned.push_back(std::move(frame));
        }
    }
    return owned;
}

int ProfileDataManager::GetRandomAvatarId() {
    return TheCatalogue().avatars.RandomId();
}

int ProfileDataManager::GetRandomFrameId() {
    return TheCatalogue().frames.RandomId();
}

void ProfileDataManager::Save(const PlayerProfile& profile) {
    // Stored as a plain profile: the record's field is one, whatever kind of copy the caller edited.
    Tavimo::Runtime::Database::SetProfile(PlayerProfile(profile));
    onMainProfileDataChange();
}

// These are the kinds the catalogue holds through a pointer to a base, plus the plain avatar: the
// avatar list can hold the social one, and a frame or font points to its style. ProfileFrame and
// ProfileFont have no derived kinds here and are not registered.
void ProfileDataManager::Register() {
    using Engine::Types;
    Types::Record<ProfileAvatar>("Tavimo.Runtime.UI.ProfilePresent.ProfileAvatar");
    Types::Record<SocialProfileAvatar>("Tavimo.Runtime.UI.ProfilePresent.SocialProfileAvatar");
    Types::Record<NormalFrameData>("Tavimo.Runtime.UI.ProfilePresent.NormalFrameData");
    Types::Record<ShinyFrameData>("Tavimo.Runtime.UI.ProfilePresent.ShinyFrameData");
    Types::Record<RainbowFrameData>("Tavimo.Runtime.UI.ProfilePresent.RainbowFrameData");
    Types::Record<HalloweenFrameData>("Tavimo.Runtime.UI.ProfilePresent.HalloweenFrameData");
    Types::Record<NormalNameData>("Tavimo.Runtime.UI.ProfilePresent.NormalNameData");
    Types::Record<GoldenNameData>("Tavimo.Runtime.UI.ProfilePresent.GoldenNameData");
}
