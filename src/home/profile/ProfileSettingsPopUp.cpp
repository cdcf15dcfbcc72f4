/*
 * Lets the player choose an avatar, a frame and a name, and stores them together on Save. Setup
 * fills both lists and the name bar from the stored profile; a choice in a list raises
 * OnSelectedItemChanged, which the preview follows without storing anything. The name bar keeps
 * the pending name in the shared currentName, which Save reads along with each list's SelectedId.
 * ResetSelection is the exception that writes at once, and it runs before the lists are filled so
 * that they start from a valid avatar.
 */
#include "home/profile/ProfileSettingsPopUp.h"

#include "engine/records/Types.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "framework/popups/PopUp.h"
#include "framework/popups/PopUpKinds.h"
#include "framework/widgets/PlainPopUps.h"
#include "home/profile/ProfileDataManager.h"
#include "home/profile/ProfilePreview.h"
#include "home/profile/SocialLogin.h"
#include "net/data/UserDataManager.h"

#include <algorithm>

namespace Tavimo::Runtime::UI {

namespace {

constexpr const char* SAVED_TEXT = "SAVED!";

/// A list entry's data: the item it shows, and the list that its press chooses in.
class ProfileItemRow : public Leaderboard::CustomListView::SimpleCellData<ProfileItemView> {
public:
    ProfileItemRow(ProfileScrollView& list, int id, std::string sprite, bool active)
        : list(&list), id(id), sprite(std::move(sprite)), active(active) {}

protected:
    // Called with the view that is to show this entry; without a view, or without the list,
    // nothing is drawn.
    void Setup(ProfileItemView* view) override {
        if (view && list) {
            view->Setup(*list, id, sprite, active);
        }
    }

private:
    Engine::Ref<ProfileScrollView> list;
    int id;
    std::string sprite;
    bool active;
};

// An empty name counts as blank too. The characters are taken as unsigned because isspace is
// undefined for negative values, which the bytes of UTF-8 letters can have where char is signed.
bool Blank(const std::string& name) {
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void ProfileItemView::Setup(ProfileScrollView& list, int id, const std::string& sprite, bool active) {
    scrollView = &list;
    itemId = id;
    GetObject().SetName(list.ItemName() + std::to_string(id));
    itemActive = active;
    // Marks a new use of the view, so that a picture requested for its previous entry can be told
    // from one for this entry.
    ++currentLoadId;
    // With a visual the item is drawn from its id alone, and the sprite and the inactive tint are
    // not used.
    if (visual) {
        visual->Show(id);
    } else if (image) {
        image->SetSprite(sprite);
        image->SetColor(active ? Engine::Color::Hex(0xFFFFFF) : inactiveColor);
    }
    // The social avatar of a linked account shows the account's picture, once downloaded.
    if (id == 0 && active) {
        // Loaded under the account's own code, the same key by which OnAvatarUpdate looks the
        // picture up for the preview.
        imageLoader.Load(*this, ProfileDataManager::MainPlayerProfile().avatarURL,
                         Veltra::Mosswork::UserData::Data::UserDataManager::Instance().clientData.userInfo.code);
    }
    ShowSelection();
}

void ProfileItemView::OnPointerClick(const Engine::UI::PointerData& /*pointer*/) {
    if (itemActive && scrollView) {
        scrollView->Select(itemId);
        return;
    }
    // The only entry that cannot be chosen is the social avatar: while login is on, it offers the login.
    if (SocialLoginManager::IsLoginEnabled() && !SocialLoginManager::IsLoggedIn()) {
        if (auto* popup = Brackwell::Runtime::PopUp::GetDefault<SocialLoginPopUp>()) {
            Brackwell::Runtime::PopUp::Show(popup->GetGameObject());
        }
    }
}

void ProfileItemView::ShowSelection() {
    if (highlightSelected) {
        // SelectedId is optional, and an empty one equals no id, so without a selection no entry
        // is highlighted.
        highlightSelected->SetActive(scrollView && scrollView->SelectedId() == itemId);
    }
}

void ProfileScrollView::Select(std::optional<int> id) {
    // Choosing the current entry again raises no event.
    if (id == selected) {
        return;
    }
    // Set before the views are refreshed, because ShowSelection reads it back through SelectedId.
    // Listeners are told last, when list and highlight already agree.
    selected = id;
    if (list) {
        for (const auto& row : list->Cells()) {
            // A row that has no view at the moment gives null here and is skipped; its highlight
            // is set when a view is set up for it.
            if (auto* view = dynamic_cast<ProfileItemView*>(row.view.Get())) {
                view->ShowSelection();
            }
        }
    }
    OnSelectedItemChanged();
}

void ProfileScrollView::Fill(const std::vector<Entry>& entries, int stored) {
    // Clears the old choice first, so that views set up while the list is rebuilt do not highlight
    // it.
    selected.reset();
    if (!list) {
        return;
    }
    list->data.clear();
    for (const Entry& entry : entries) {
        list->data.push_back(std::make_shared<ProfileItemRow>(*this, entry.id, entry.sprite, entry.active));
    }
    list->Initialize();
    auto found =
        std::find_if(entries.begin(), entries.end(), [stored](const Entry& entry) { return entry.id == stored; });
    // Raised even when nothing matches, so that the preview follows.
    selected = -1;
    Select(found == entries.end() ? std::nullopt : std::optional<int>(found->id));
    if (found != entries.end()) {
        // The list is addressed by position, not by id, hence the distance from the first entry.
        list->JumpTo(static_cast<int>(found - entries.begin()), Brackwell::Runtime::Lists::Align::Center, 0);
    }
}

void ProfileAvatarScroll::Initialize() {
    std::vector<Entry> entries;
    for (const auto& avatar : ProfileDataManager::GetAvatarCollection()) {
        const bool social = dynamic_cast<const ProfilePresent::SocialProfileAvatar*>(avatar.get()) != nullptr;
        const bool linked = SocialLoginManager::IsLoginEnabled() && SocialLoginManager::IsLoggedIn();
        // Ordinary avatars can always be chosen, the social one only while login is enabled and
        // the player is logged in.
        entries.push_back({avatar->Id(), avatar->SpriteRef(), !social || linked});
    }
    Fill(entries, ProfileDataManager::MainPlayerProfile().avatarId);
}

void ProfileFrameScroll::Initialize() {
    std::vector<Entry> entries;
    for (const auto& frame : ProfileDataManager::GetOwnerFrames()) {
        // Only owned frames are listed, so each can be chosen. If the stored frame is not among
        // them nothing is selected, and Save then leaves the stored frame as it is.
        entries.push_back({frame->Id(), frame->SpriteRef(), true});
    }
    Fill(entries, ProfileDataManager::MainPlayerProfile().frameId);
}

void ProfileNameBar::Lock(bool locked) {
    if (inputField) {
        // Hides the whole input field. currentName is untouched, so Save still stores the name
        // given to Setup.
        inputField->GetObject().SetActive(!locked);
    }
}

void ProfileNameBar::Setup(const std::string& showName) {
    currentName = showName;
    if (inputField) {
        inputField->SetText(showName);
    }
}

// Typed text with at least one visible character becomes the pending name. An empty field or one
// of spaces goes back to the stored name, in the field as well as in currentName.
void ProfileNameBar::OnRename() {
    const std::string typed = inputField ? inputField->GetText() : std::string();
    if (!typed.empty() && !Blank(typed)) {
        currentName = typed;
        return;
    }
    Setup(ProfilePresent::NameProfile::ShownName(ProfileDataManager::MainPlayerProfile()));
}

void ProfileSettingPreview::OnEnable() {
    const auto profile = ProfileDataManager::MainPlayerProfile();
    // Draws the stored avatar and frame at once; the lists are filled later and then raise their
    // events, which the subscriptions below catch.
    if (avatarImage) {
        avatarImage->SetSprite(ProfileDataManager::MainPlayerAvatar()->SpriteRef());
    }
    if (frameProfile) {
        frameProfile->Show(*ProfileDataManager::MainPlayerFrame());
    }
    if (profileAvatarScroll) {
        avatarChanged = profileAvatarScroll->OnSelectedItemChanged.Subscribe(*this, [this] { OnAvatarUpdate(); });
    }
    if (profileFrameScroll) {
        frameChanged = profileFrameScroll->OnSelectedItemChanged.Subscribe(*this, [this] { OnFrameUpdate(); });
    }
}

void ProfileSettingPreview::OnDisable() {
    avatarChanged.Unsubscribe();
    frameChanged.Unsubscribe();
}

void ProfileSettingPreview::OnAvatarUpdate() {
    // The list needs no test, since this runs only through a subscription made when it was
    // present. An empty selection leaves the last picture in place.
    if (auto id = profileAvatarScroll->SelectedId(); id && avatarImage) {
        avatarImage->SetSprite(ProfileDataManager::GetAvatar(*id)->SpriteRef());
        // The social avatar previews the account's picture as its entry shows it.
        const int own = Veltra::Mosswork::UserData::Data::UserDataManager::Instance().clientData.userInfo.code;
        // Only id 0 asks for the account's picture. If there is none, the catalogue sprite set
        // above stays.
        if (auto picture = *id == 0 ? ImageDownloaderMonoCache::Instance().TryGetSprite(own) : nullptr) {
            avatarImage->SetSprite(picture);
        }
    }
}

void ProfileSettingPreview::OnFrameUpdate() {
    if (auto id = profileFrameScroll->SelectedId(); id && frameProfile) {
        frameProfile->Show(*id);
    }
}

void ProfileSettingsPopUp::OnEnable() {
    ResetSelection();
    StartRoutine(SetupWhenBuilt());
    loginCompleted = SocialLoginManager::OnLoginComplete.Subscribe(*this, [this](bool success) {
        if (success) {
            // After a login the lists are built anew so that the social avatar can be chosen, and
            // the name bar is locked. Fill selects the stored ids again, so choices not yet saved
            // are dropped.
            ResetSelection();
            Setup();
        }
    });
}

Engine::Routine ProfileSettingsPopUp::SetupWhenBuilt() {
    // The popup's own object comes up before its lists on the first opening: they are filled once all are up.
    co_await Engine::EndOfFrame();
    Setup();
}

void ProfileSettingsPopUp::OnDisable() {
    loginCompleted.Unsubscribe();
    // Checked on closing too, since the login state may have changed while the popup was open.
    ResetSelection();
}

void ProfileSettingsPopUp::ResetSelection() {
    PlayerProfile profile = ProfileDataManager::MainPlayerProfile();
    // Avatar 0 is valid only with a login. A logged-out player who has it stored gets
    // DefaultAvatarId, saved immediately and not on the next Save.
    if (profile.avatarId == 0 && !SocialLoginManager::IsLoggedIn()) {
        profile.avatarId = ProfileDataManager::DefaultAvatarId;
        ProfileDataManager::Save(profile);
    }
}

void ProfileSettingsPopUp::Setup() {
    if (avatarScroll) {
        avatarScroll->Initialize();
    }
    if (frameScroll) {
        frameScroll->Initialize();
    }
    if (nameBar) {
        nameBar->Setup(ProfilePresent::NameProfile::ShownName(ProfileDataManager::MainPlayerProfile()));
        // A linked account names the player.
        nameBar->Lock(SocialLoginManager::IsLoginEnabled() && SocialLoginManager::IsLoggedIn());
    }
}

void ProfileSettingsPopUp::Save() {
    // A field still being edited ends first, so that what the player sees typed is what is stored.
    if (auto* field = Engine::UI::InputField::Current()) {
        field->Blur();
    }
    // Starts from the stored profile, so that whatever the popup does not edit, or has no
    // selection for, keeps its value.
    PlayerProfile profile = ProfileDataManager::MainPlayerProfile();
    profile.playerName = ProfileNameBar::currentName;
    // Tests whether there is a selection, not its value, so the social avatar with id 0 is stored
    // like any other.
    if (auto id = avatarScroll ? avatarScroll->SelectedId() : std::nullopt) {
        profile.avatarId = *id;
    }
    if (auto id = frameScroll ? frameScroll->SelectedId() : std::nullopt) {
        profile.frameId = *id;
    }
    ProfileDataManager::Save(profile);
    // The profile is already saved by now; without this popup only the notice is left out.
    if (auto* noti = Brackwell::Runtime::PopUp::GetDefault<NotiPopUp>()) {
        noti->SetText(SAVED_TEXT);
        // The callbacks run later and hold a ref, which is tested before hiding because the object
        // may be gone by then. The delay starts once showing has completed, so the notice stays up
        // for the full SAVED_NOTICE_SECONDS.
        Engine::Ref<Engine::Object> object = &noti->GetGameObject();
        Brackwell::Runtime::PopUp::Show(*object).OnComplete([object] {
            Engine::Tweens::Delay(SAVED_NOTICE_SECONDS).OnComplete([object] {
                if (object) {
                    Brackwell::Runtime::PopUp::Hide(*object);
                }
            });
        });
    }
}

void RegisterProfileSettings() {
    using Engine::Types;
    Types::Component<ProfileItemView>("ProfileItemView");
    Types::Component<ProfileAvatarScroll>("ProfileAvatarScroll");
    Types::Component<ProfileFrameScroll>("ProfileFrameScroll");
    Types::Component<ProfileNameBar>("ProfileNameBar");
    Types::Component<ProfileSettingPreview>("ProfileSettingPreview");
    Types::Component<ProfileSettingsPopUp>("ProfileSettingsPopUp");
    // The popup is registered twice: as a component like the others, and as a popup kind.
    Brackwell::Runtime::PopUpKinds::Add<ProfileSettingsPopUp>("ProfileSettingsPopUp");
}

}  // namespace Tavimo::Runtime::UI
