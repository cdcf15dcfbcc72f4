/*
 * Draws a player's profile through separate parts for avatar, frame and name, which ProfilePreview
 * runs in turn. Frame and name parts borrow a presenter from a pool and remember that pool, and a
 * part must give its presenter back before it takes another. The avatar part sets a catalogue
 * picture or placeholder first and starts a download only for a social avatar. MainProfilePreview
 * redraws on changes of the stored profile, while the custom previews build a profile of their own
 * each time they are enabled.
 */
#include "home/profile/ProfilePreview.h"

#include "engine/records/Types.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "home/profile/SocialLogin.h"
#include "home/profile/UIPlayerProfile.h"
#include "net/data/Database.h"
#include "net/data/UserDataManager.h"

namespace Tavimo::Runtime::UI::ProfilePresent {

// Uses avatarImage unchecked, so callers test it first. An empty sprite for the profile is what
// marks a social avatar: the picture of its catalogue entry then serves as the placeholder, and
// false tells the caller to start the download.
bool AvatarVisualProfile::ShowCatalogue(const PlayerProfile& profile) {
    // Counted up on each call, also when no download follows, so that a load begun for an earlier
    // profile can be told from the current one.
    ++currentLoadId;
    std::string sprite = ProfileDataManager::GetAvatar(profile);
    // The placeholder until the download comes, so that a reused view never shows the last player's face.
    avatarImage->SetSprite(sprite.empty() ? ProfileDataManager::GetAvatar(profile.avatarId)->SpriteRef() : sprite);
    return !sprite.empty();
}

void AvatarVisualProfile::ShowPlayer(const PlayerProfile& profile, int userCode) {
    // Without a usable code there is nothing to key the picture by, and the player of this device
    // is keyed by the account's own code in Show. Code 0 therefore takes the same way as the main
    // player, while code 12 goes on to the keyed load below.
    if (profile.IsMainPlayer() || userCode <= 0) {
        Show(profile);
        return;
    }
    if (!avatarImage || ShowCatalogue(profile)) {
        return;
    }
    imageLoader.Load(*this, profile.avatarURL, userCode);
}

void AvatarVisualProfile::Show(const PlayerProfile& profile) {
    // The order matters: ShowCatalogue dereferences the image, so the test for a missing one must
    // come first.
    if (!avatarImage || ShowCatalogue(profile)) {
        return;
    }
    if (profile.IsMainPlayer()) {
        // The picture kept from the login stands in until the download comes, and offline.
        if (auto stored = SocialLoginManager::LoadAvatar()) {
            avatarImage->SetSprite(stored);
        }
        imageLoader.Load(*this, profile.avatarURL,
                         Veltra::Mosswork::UserData::Data::UserDataManager::Instance().clientData.userInfo.code);
    } else {
        imageLoader.Load(*this, profile.avatarURL);
    }
}

void AvatarVisualProfile::Show(int id) {
    if (avatarImage) {
        avatarImage->SetSprite(ProfileDataManager::GetAvatar(id)->SpriteRef());
    }
}

namespace {

/// What a part holds, as the interface it was taken as; none once the pool or presenter is gone.
template <class T>
T* Held(const Engine::Ref<Engine::Component>& held) {
    // The cast goes sideways, from the component base to an interface that the same object also
    // implements. An empty ref gives null, as does an object of another kind.
    return dynamic_cast<T*>(held.Get());
}

/// Hands what a part holds back to the pool it came from, and forgets both.
template <class TPresenter, class TPool>
void GiveBack(Engine::Ref<Engine::Component>& presenter, Engine::Ref<Engine::Component>& pool) {
    TPresenter* shown = Held<TPresenter>(presenter);
    TPool* into = Held<TPool>(pool);
    // The presenter is returned only while both it and its pool still exist. The refs are cleared
    // in either case, so a second call finds nothing and does nothing.
    if (shown && into) {
        shown->Release(into);
    }
    presenter = nullptr;
    pool = nullptr;
}

}  // namespace

void FrameProfile::Show(const ProfileFrame& frame) {
    // Comes before the early return, so a frame without style data, or a strategy without a pool,
    // leaves the part empty instead of showing the previous frame.
    Release();
    IFramePool* pool = framePoolStrategy ? framePoolStrategy->Pool() : nullptr;
    if (!pool || !frame.FrameData) {
        return;
    }
    const IFrameData& style = *frame.FrameData;
    // Since style is a reference to the base, typeid yields the type of the actual style object,
    // and the pool picks the presenter by that type.
    IFramePresenter& shown = pool->Get(typeid(style));
    // The pool is kept beside the presenter so that Release returns it where it was taken from,
    // without asking the strategy again.
    framePool = Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(pool));
    presenter = Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(&shown));
    shown.SetImage(frame.SpriteRef(), container.Get(), scale);
    shown.SetFrame(style);
}

void FrameProfile::Release() {
    GiveBack<IFramePresenter, IFramePool>(presenter, framePool);
}

IFramePresenter* FrameProfile::Presenter() const {
    return Held<IFramePresenter>(presenter);
}

std::string NameProfile::ShownName(const PlayerProfile& profile) {
    // Tests whether a name is set, not whether it has text: a stored empty name is returned as it
    // is, and the account's name is used only when none is set. Another player without a name
    // gives an empty string.
    if (profile.playerName) {
        return *profile.playerName;
    }
    if (profile.IsMainPlayer()) {
        return Veltra::Mosswork::UserData::Data::UserDataManager::Instance().clientData.userInfo.displayName;
    }
    return {};
}

void NameProfile::Show(const PlayerProfile& profile) {
    Write(ShownName(profile), profile.fontId);
}

// Here the id is a font id: the text stays the main player's name and only the style varies.
void NameProfile::Show(int id) {
    Write(ShownName(ProfileDataManager::MainPlayerProfile()), id);
}

// Both Show methods end here. Release is virtual, so in a ColorNameProfile the old presenter gets
// its colour back before it returns to the pool.
void NameProfile::Write(const std::string& name, int fontId) {
    Release();
    const INameData* style = ProfileDataManager::GetFont(fontId)->NameData.get();
    INamePool* pool = namePoolStrategy ? namePoolStrategy->Pool() : nullptr;
    // The container is passed on by reference below, so it must exist before a presenter is taken.
    if (!pool || !style || !container) {
        return;
    }
    INamePresenter& shown = pool->Get(typeid(*style));
    namePool = Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(pool));
    presenter = Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(&shown));
    shown.SetName(name, maxSize, minSize, *container, scale);
    shown.SetAlignment(textAnchor);
    shown.SetName(*style);
}

void NameProfile::Release() {
    GiveBack<INamePresenter, INamePool>(presenter, namePool);
}

INamePresenter* NameProfile::Presenter() const {
    return Held<INamePresenter>(presenter);
}

void ColorNameProfile::Show(const PlayerProfile& profile) {
    NameProfile::Show(profile);
    if (INamePresenter* shown = Presenter()) {
        // Read after the base has applied the style and before the override, so it holds the
        // style's colour, which OnDisable and Release put back.
        profileDefaultColor = shown->GetColor();
        shown->SetColor(textColor);
    }
}

void ColorNameProfile::OnDisable() {
    if (INamePresenter* shown = Presenter()) {
        shown->SetColor(profileDefaultColor);
    }
}

void ColorNameProfile::Release() {
    // Must run before the base call, which clears the presenter ref; afterwards the colour could
    // no longer be restored.
    if (INamePresenter* shown = Presenter()) {
        shown->SetColor(profileDefaultColor);
    }
    NameProfile::Release();
}

void ProfilePreview::Setup(const PlayerProfile& profile) {
    // Empty slots in the list are skipped, so a preview may lack any of its parts.
    for (const auto& part : visualProfiles) {
        if (part) {
            part->Show(profile);
        }
    }
}

void ProfilePreview::Setup(const PlayerProfile& profile, int userCode) {
    for (const auto& part : visualProfiles) {
        if (part) {
            part->ShowPlayer(profile, userCode);
        }
    }
}

void ProfilePreview::Release() {
    for (const auto& part : visualProfiles) {
        if (part) {
            part->Release();
        }
    }
}

void MainProfilePreview::OnEnable() {
    // Subscribes first and draws at the end, so changes made while the badge was disabled show as
    // soon as it is enabled.
    changed = ProfileDataManager::onMainProfileDataChange.Subscribe(*this, [this] { UpdateProfile(); });
    // The record may also change without a save of the profile: replaced by the server, say.
    recordChanged = Database::OnChanged.Subscribe(*this, [this](Database::Group group) {
        if (Database::Touches(group, Database::Group::Profile)) {
            UpdateProfile();
        }
    });
    UpdateProfile();
}

void MainProfilePreview::OnDisable() {
    changed.Unsubscribe();
    recordChanged.Unsubscribe();
}

void MainProfilePreview::OnPointerClick(const Engine::UI::PointerData& /*pointer*/) {
    UIPlayerProfile::ShowPlayer(Veltra::Mosswork::UserData::Data::UserDataManager::Instance().clientData.userInfo.code);
}

void ProfileCustomPreview::OnEnable() {
    // A virtual call: the derived class mixes in the main player's data here. It has to precede
    // Preview, which draws customProfile, and it runs on each enable to pick up changes since the
    // last one.
    SetupCustomProfile();
    Preview();
}

void ProfileCustomPreview::OnDisable() {
    if (auto* preview = GetObject().GetComponent<ProfilePreview>()) {
        preview->Release();
    }
}

void ProfileCustomPreview::Preview() {
    if (auto* preview = GetObject().GetComponent<ProfilePreview>()) {
        preview->Setup(*customProfile);
    }
}

void MainProfileCustomPreview::SetupCustomProfile() {
    const PlayerProfile& main = ProfileDataManager::MainPlayerProfile();
    auto mixed = std::make_shared<MainPlayerProfile>();
    // Copies only the base part, so the object remains a MainPlayerProfile while it takes its
    // values from the template.
    static_cast<PlayerProfile&>(*mixed) = playerProfile;
    // Taken whatever the flags say, so a template with the social avatar has the main player's
    // address to load from.
    mixed->avatarURL = main.avatarURL;
    if (getMainName) {
        mixed->playerName = main.playerName;
    }
    if (getMainAvatar) {
        mixed->avatarId = main.avatarId;
    }
    if (getMainFrame) {
        mixed->frameId = main.frameId;
    }
    if (getMainFont) {
        mixed->fontId = main.fontId;
    }
    // Comes after getMainFrame and so wins when both are set: with the player's frame 3 and a
    // theme frame 7 the result is 7, and with no entry for the theme it stays 3.
    if (getThemeFrame) {
        if (const auto frame = ThemeFrame(frameThemeDatas, Iap::CurrentPassTheme())) {
            mixed->frameId = *frame;
        }
    }
    customProfile = std::move(mixed);
}

void RegisterPresentation() {
    using Engine::Types;
    RegisterNamePresenters();
    RegisterFramePresenters();
    // MonoVisualProfile is not registered, because it is abstract and no object of it can be made.
    Types::Component<AvatarVisualProfile>("AvatarVisualProfile");
    Types::Component<FrameProfile>("FrameProfile");
    Types::Component<NameProfile>("NameProfile");
    Types::Component<ColorNameProfile>("ColorNameProfile");
    Types::Component<ProfilePreview>("ProfilePreview");
    Types::Component<MainProfilePreview>("MainProfilePreview");
    Types::Component<ProfileCustomPreview>("ProfileCustomPreview");
    Types::Component<MainProfileCustomPreview>("MainProfileCustomPreview");
}

}  // namespace Tavimo::Runtime::UI::ProfilePresent
