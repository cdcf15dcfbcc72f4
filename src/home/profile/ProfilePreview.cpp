#include "home/profile/ProfilePreview.h"

#include "engine/records/Types.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/profile/SocialLogin.h"
#include "home/profile/UIPlayerProfile.h"
#include "net/data/Database.h"
#include "net/data/UserDataManager.h"

namespace Tavimo::Runtime::UI::ProfilePresent {

bool AvatarVisualProfile::ShowCatalogue(const PlayerProfile& profile) {
    ++currentLoadId;
    std::string sprite = ProfileDataManager::GetAvatar(profile);
    // The placeholder until the download comes, so that a reused view never shows the last player's face.
    avatarImage->SetSprite(sprite.empty() ? ProfileDataManager::GetAvatar(profile.avatarId)->SpriteRef() : sprite);
    return !sprite.empty();
}

void AvatarVisualProfile::ShowPlayer(const PlayerProfile& profile, int userCode) {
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

void FrameProfile::Show(const ProfileFrame& frame) {
    if (frameImage) {
        frameImage->SetSprite(frame.SpriteRef());
    }
}

std::string NameProfile::ShownName(const PlayerProfile& profile) {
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

void NameProfile::Show(int id) {
    Write(ShownName(ProfileDataManager::MainPlayerProfile()), id);
}

void NameProfile::Write(const std::string& name, int fontId) {
    if (!nameText) {
        return;
    }
    const INameData* style = ProfileDataManager::GetFont(fontId)->NameData.get();
    const INamePool* pool = namePoolStrategy && style ? namePoolStrategy->Pool() : nullptr;
    if (const INamePresenter* presenter = pool ? pool->Get(typeid(*style)) : nullptr) {
        presenter->SetName(*nameText, name);
        return;
    }
    const bool golden = dynamic_cast<const GoldenNameData*>(style);
    nameText->SetText(name);
    nameText->SetColor(golden ? goldenColor : normalColor);
    nameText->SetOutline(golden ? goldenOutline : normalOutline, outlineWidth);
}

void ProfilePreview::Setup(const PlayerProfile& profile) {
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

void MainProfilePreview::OnEnable() {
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
    SetupCustomProfile();
    Preview();
}

void ProfileCustomPreview::Preview() {
    if (auto* preview = GetObject().GetComponent<ProfilePreview>()) {
        preview->Setup(*customProfile);
    }
}

void MainProfileCustomPreview::SetupCustomProfile() {
    const PlayerProfile& main = ProfileDataManager::MainPlayerProfile();
    auto mixed = std::make_shared<MainPlayerProfile>();
    static_cast<PlayerProfile&>(*mixed) = playerProfile;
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
    if (getThemeFrame) {
        if (const auto frame = ThemeFrame(frameThemeDatas, Iap::CurrentPassTheme())) {
            mixed->frameId = *frame;
        }
    }
    customProfile = std::move(mixed);
}

void RegisterPresentation() {
    using Engine::Types;
    Types::Component<AvatarVisualProfile>("AvatarVisualProfile");
    Types::Component<FrameProfile>("FrameProfile");
    Types::Component<NameProfile>("NameProfile");
    Types::Component<ProfilePreview>("ProfilePreview");
    Types::Component<MainProfilePreview>("MainProfilePreview");
    Types::Component<ProfileCustomPreview>("ProfileCustomPreview");
    Types::Component<MainProfileCustomPreview>("MainProfileCustomPreview");
}

}  // namespace Tavimo::Runtime::UI::ProfilePresent
