#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "engine/ui/EventSystem.h"
#include "framework/resources/ImageDownloader.h"
#include "home/profile/NamePresenter.h"
#include "home/profile/ProfileDataManager.h"
#include "shop/pass/TavimoPassTheme.h"

#include <memory>
#include <vector>

namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

namespace Tavimo::Runtime::UI::ProfilePresent {

/// One aspect of a profile that a preview draws: its avatar, its frame or its name.
class MonoVisualProfile : public Engine::Component {
public:
    virtual void Show(const PlayerProfile& profile) = 0;
    /// Shows the profile of the player of code `userCode`, which may key what the part keeps for that player.
    virtual void ShowPlayer(const PlayerProfile& profile, int /*userCode*/) { Show(profile); }
    /// Shows catalogue item `id` of this part's kind.
    virtual void Show(int id) = 0;
};

/// The avatar's picture. A social avatar shows its placeholder until the account's picture, from the profile's
/// address, has been downloaded; the player's own is cached for the scene under the player's code, and so is that of
/// a player shown with a code, so that a list built again shows its faces at once.
class AvatarVisualProfile : public MonoVisualProfile, public IRegisterURLLoader {
public:
    void Show(const PlayerProfile& profile) override;
    void ShowPlayer(const PlayerProfile& profile, int userCode) override;
    void Show(int id) override;

    int CurrentLoadID() const override { return currentLoadId; }
    void SetCurrentLoadID(int id) override { currentLoadId = id; }
    Engine::Ref<Engine::UI::Image> Image() override { return avatarImage; }

private:
    /// Shows the catalogue's picture, or the placeholder of a social avatar: false when a download is to follow.
    bool ShowCatalogue(const PlayerProfile& profile);

    Engine::Ref<Engine::UI::Image> avatarImage;
    URLImageLoaderBase imageLoader;
    int currentLoadId = 0;

    DESCRIBE(AvatarVisualProfile, (), (avatarImage))
};

/// The frame around the avatar, in the picture of its catalogue item.
class FrameProfile : public MonoVisualProfile {
public:
    void Show(const PlayerProfile& profile) override { Show(*ProfileDataManager::GetFrame(profile.frameId)); }
    void Show(int id) override { Show(*ProfileDataManager::GetFrame(id)); }
    void Show(const ProfileFrame& frame);

private:
    Engine::Ref<Engine::UI::Image> frameImage;

    DESCRIBE(FrameProfile, (), (frameImage))
};

/// The name, in the colours of its name style: those of the presenter that `namePoolStrategy`'s pool has for the
/// style, or with no strategy (or no such pool or presenter in the scene), this part's own.
class NameProfile : public MonoVisualProfile {
public:
    void Show(const PlayerProfile& profile) override;
    /// A sample of style `id` in the player's own name.
    void Show(int id) override;

    /// The name a profile shows: its own, or for the player of this device without one, the account's name.
    static std::string ShownName(const PlayerProfile& profile);

private:
    void Write(const std::string& name, int fontId);

    Engine::Ref<Engine::UI::Label> nameText;
    Engine::Color normalColor = Engine::Color::Hex(0xFFFFFF);
    Engine::Color normalOutline = Engine::Color::Hex(0x27306B);
    Engine::Color goldenColor = Engine::Color::Hex(0xFFD84A);
    Engine::Color goldenOutline = Engine::Color::Hex(0x8A4A00);
    float outlineWidth = 6;
    std::shared_ptr<INamePoolStrategy> namePoolStrategy;

    DESCRIBE(NameProfile, (),
             (nameText, normalColor, normalOutline, goldenColor, goldenOutline, outlineWidth, namePoolStrategy))
};

/// Shows a profile through its parts, in their order.
class ProfilePreview : public Engine::Component {
public:
    void Setup(const PlayerProfile& profile);
    /// The profile of the player of code `userCode`, a server's code of a player (above 0).
    void Setup(const PlayerProfile& profile, int userCode);

private:
    std::vector<Engine::Ref<MonoVisualProfile>> visualProfiles;

    DESCRIBE(ProfilePreview, (), (visualProfiles))
};

/// The badge of the player of this device: follows every change of the stored profile, and a tap opens the player's
/// card.
class MainProfilePreview : public ProfilePreview, public Engine::UI::IPointerClick {
public:
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateProfile() { Setup(ProfileDataManager::MainPlayerProfile()); }

    Engine::Subscription changed;
    Engine::Subscription recordChanged;

    DESCRIBE(MainProfilePreview, (ProfilePreview), ())
};

/// A profile given in the template, shown through the preview on the same object each time it is shown.
class ProfileCustomPreview : public Engine::Component {
public:
    const PlayerProfile& CustomProfile() const { return *customProfile; }

protected:
    void OnEnable() override;
    virtual void SetupCustomProfile() { customProfile = std::make_shared<PlayerProfile>(playerProfile); }

    PlayerProfile playerProfile;
    std::shared_ptr<PlayerProfile> customProfile = std::make_shared<PlayerProfile>();

private:
    void Preview();

    DESCRIBE(ProfileCustomPreview, (), (playerProfile))
};

/// The template's profile, as the player of this device's (so its social picture is the stored one), with the player's
/// own parts in it where asked: its name, picture, frame or name style,
/// and the frame of the season pass's theme (the one that buying the pass gives) where `getThemeFrame` is set. Of the
/// theme's entries the last one that names it wins; none leaves the frame as it was.
class MainProfileCustomPreview : public ProfileCustomPreview {
protected:
    void SetupCustomProfile() override;

private:
    bool getMainName = false;
    bool getMainAvatar = false;
    bool getMainFrame = false;
    bool getMainFont = false;
    bool getThemeFrame = false;
    std::vector<FrameThemeData> frameThemeDatas;

    DESCRIBE(MainProfileCustomPreview, (ProfileCustomPreview),
             (getMainName, getMainAvatar, getMainFrame, getMainFont, getThemeFrame, frameThemeDatas))
};

void RegisterPresentation();

}  // namespace Tavimo::Runtime::UI::ProfilePresent
