#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "engine/ui/EventSystem.h"
#include "framework/resources/ImageDownloader.h"
#include "home/profile/FramePresenter.h"
#include "home/profile/NamePresenter.h"
#include "home/profile/ProfileDataManager.h"
#include "shop/pass/TavimoPassTheme.h"

#include <memory>
#include <vector>

namespace Engine::UI {
class Image;
class RectTransform;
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
    /// Gives back what the part took to draw; it shows nothing of its own until the next `Show`.
    virtual void Release() {}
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

/// The frame around the avatar: a presenter of the frame's style, taken from the strategy's pool and laid into
/// `container` at `scale`. It holds one presenter at a time and gives it back before taking the next.
class FrameProfile : public MonoVisualProfile {
public:
    void Show(const PlayerProfile& profile) override { Show(*ProfileDataManager::GetFrame(profile.frameId)); }
    void Show(int id) override { Show(*ProfileDataManager::GetFrame(id)); }
    void Show(const ProfileFrame& frame);
    void Release() override;

    /// The presenter shown, if any.
    IFramePresenter* Presenter() const;

protected:
    void OnDestroy() override { Release(); }

private:
    std::shared_ptr<IFramePoolStrategy> framePoolStrategy = std::make_shared<NormalFramePoolStrategy>();
    Engine::Ref<Engine::UI::RectTransform> container;
    float scale = 1;
    Engine::Ref<Engine::Component> framePool;
    Engine::Ref<Engine::Component> presenter;

    DESCRIBE(FrameProfile, (), (framePoolStrategy, container, scale))
};

/// The name in its name style: a presenter of the style, taken from the strategy's pool and laid into `container`,
/// at a size between `minSize` and `maxSize` that fits it. It holds one presenter at a time and gives it back before
/// taking the next.
class NameProfile : public MonoVisualProfile {
public:
    void Show(const PlayerProfile& profile) override;
    /// A sample of style `id` in the player's own name.
    void Show(int id) override;
    void Release() override;

    /// The presenter shown, if any.
    INamePresenter* Presenter() const;

    /// The name a profile shows: its own, or for the player of this device without one, the account's name.
    static std::string ShownName(const PlayerProfile& profile);

protected:
    void OnDestroy() override { Release(); }

private:
    void Write(const std::string& name, int fontId);

    std::shared_ptr<INamePoolStrategy> namePoolStrategy = std::make_shared<NormalNamePoolStrategy>();
    Engine::Ref<Engine::UI::RectTransform> container;
    float scale = 1;
    int minSize = 5;
    int maxSize = 45;
    TextAnchor textAnchor;
    Engine::Ref<Engine::Component> namePool;
    Engine::Ref<Engine::Component> presenter;

    DESCRIBE(NameProfile, (), (namePoolStrategy, container, scale, minSize, maxSize, textAnchor))
};

/// A name in one colour whatever its style, for places with a colour of their own. The presenter's colour is put back
/// when the part is disabled or gives it back, so the pool hands it on as it was; a style that keeps its colour
/// (golden) keeps it here.
class ColorNameProfile : public NameProfile {
public:
    void Show(const PlayerProfile& profile) override;
    /// The presenter goes back in the colour it came in, whichever way it is given back.
    void Release() override;

protected:
    void OnDisable() override;

private:
    Engine::Color textColor = Engine::Color::Hex(0xFFFFFF);
    Engine::Color profileDefaultColor = Engine::Color::Hex(0xFFFFFF);

    DESCRIBE(ColorNameProfile, (NameProfile), (textColor))
};

/// Shows a profile through its parts, in their order.
class ProfilePreview : public Engine::Component {
public:
    void Setup(const PlayerProfile& profile);
    /// The profile of the player of code `userCode`, a server's code of a player (above 0).
    void Setup(const PlayerProfile& profile, int userCode);
    /// Every part gives back what it took to draw.
    void Release();

protected:
    void OnDestroy() override { Release(); }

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
    void OnDisable() override;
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
