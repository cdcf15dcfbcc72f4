#pragma once

#include "engine/records/Json.h"
#include "engine/signals/Notice.h"
#include "net/userdata/PlayerProfile.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tavimo::Runtime::UI::ProfilePresent {

/// One entry of the profile catalogue: an id that records refer to and the key of its picture.
class ItemData : public Engine::Record {
public:
    int Id() const { return id; }
    virtual std::string SpriteRef() const { return spriteRef; }

    int id = 0;
    std::string spriteRef;

    DESCRIBE(ItemData, (), (id, spriteRef))
};

class ProfileAvatar : public ItemData {
public:
    DESCRIBE(ProfileAvatar, (ItemData), ())
};

/// The avatar that stands for a linked social account's picture. Its own picture is the placeholder shown while no
/// account picture can be shown.
class SocialProfileAvatar : public ProfileAvatar {
public:
    DESCRIBE(SocialProfileAvatar, (ProfileAvatar), ())
};

/// The style a frame is drawn in; its kind picks how the frame is presented.
class IFrameData : public Engine::Record {
public:
    DESCRIBE(IFrameData, (), ())
};
class NormalFrameData : public IFrameData {
    DESCRIBE(NormalFrameData, (IFrameData), ())
};
class ShinyFrameData : public IFrameData {
    DESCRIBE(ShinyFrameData, (IFrameData), ())
};
class RainbowFrameData : public IFrameData {
    DESCRIBE(RainbowFrameData, (IFrameData), ())
};
class HalloweenFrameData : public IFrameData {
    DESCRIBE(HalloweenFrameData, (IFrameData), ())
};

class ProfileFrame : public ItemData {
public:
    std::shared_ptr<IFrameData> FrameData;

    DESCRIBE(ProfileFrame, (ItemData), (FrameData))
};

/// The style a name is written in.
class INameData : public Engine::Record {
public:
    DESCRIBE(INameData, (), ())
};
class NormalNameData : public INameData {
    DESCRIBE(NormalNameData, (INameData), ())
};
class GoldenNameData : public INameData {
    DESCRIBE(GoldenNameData, (INameData), ())
};

class ProfileFont : public ItemData {
public:
    std::shared_ptr<INameData> NameData;

    DESCRIBE(ProfileFont, (ItemData), (NameData))
};

/// The three catalogue files, found by these keys.
struct ProfileAvatarCollection {
    static constexpr const char* PATH = "ProfileAvatars";
    std::vector<std::shared_ptr<ProfileAvatar>> Avatars;
    DESCRIBE(ProfileAvatarCollection, (), (Avatars))
};
struct ProfileFrameCollection {
    static constexpr const char* PATH = "ProfileFrames";
    std::vector<std::shared_ptr<ProfileFrame>> Frames;
    DESCRIBE(ProfileFrameCollection, (), (Frames))
};
struct ProfileFontCollection {
    static constexpr const char* PATH = "ProfileFonts";
    std::vector<std::shared_ptr<ProfileFont>> Names;
    DESCRIBE(ProfileFontCollection, (), (Names))
};

}  // namespace Tavimo::Runtime::UI::ProfilePresent

/// The catalogue of avatars, frames and name styles, and the player's own profile. The catalogue is read once, on
/// first use, and must hold at least two items of each kind; a lookup by an id it lacks gives its first item.
/// Main thread only.
class ProfileDataManager {
public:
    using ProfileAvatar = Tavimo::Runtime::UI::ProfilePresent::ProfileAvatar;
    using ProfileFrame = Tavimo::Runtime::UI::ProfilePresent::ProfileFrame;
    using ProfileFont = Tavimo::Runtime::UI::ProfilePresent::ProfileFont;

    /// Raised by `Save`, after the record holds the new profile.
    static inline Engine::Notice<> onMainProfileDataChange;
    /// The avatar that replaces the social one while no account is linked.
    static constexpr int DefaultAvatarId = 1;
    static constexpr int DefaultFrameId = 0;

    /// A fresh copy of the stored profile at every call.
    static MainPlayerProfile MainPlayerProfile();
    static std::shared_ptr<const ProfileAvatar> MainPlayerAvatar();
    static std::shared_ptr<const ProfileFrame> MainPlayerFrame();

    /// The avatar a player of this device may show: the social avatar (0) only while an account is linked, else
    /// `DefaultAvatarId`.
    static std::shared_ptr<const ProfileAvatar> GetMyAvatar(int avatarId);
    static std::shared_ptr<const ProfileAvatar> GetAvatar(int avatarId);
    /// The picture key for the profile's avatar; empty when it is the social avatar, whose picture must come from the
    /// profile's `avatarURL`.
    static std::string GetAvatar(const PlayerProfile& profile);
    static std::shared_ptr<const ProfileFrame> GetFrame(int frameId);
    static std::shared_ptr<const ProfileFont> GetFont(int fontId);

    static std::vector<std::shared_ptr<const ProfileAvatar>> GetAvatarCollection();
    static std::vector<std::shared_ptr<const ProfileFrame>> GetFrameCollection();
    static std::vector<std::shared_ptr<const ProfileFont>> GetFontCollection();
    /// The stored profile's owned frames in their order; ids the catalogue lacks are skipped, repeated ids repeat.
    static std::vector<std::shared_ptr<const ProfileFrame>> GetOwnerFrames();

    /// For profiles that no player owns: never the first item of the catalogue.
    static int GetRandomAvatarId();
    static int GetRandomFrameId();

    /// Stores `profile` in the record, saves it (and sends it while connected), then raises the notice.
    static void Save(const PlayerProfile& profile);

    /// Registers the catalogue's record kinds.
    static void Register();
};
