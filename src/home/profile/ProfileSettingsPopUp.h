#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "engine/signals/Notice.h"
#include "engine/ui/EventSystem.h"
#include "framework/lists/ListCell.h"
#include "framework/lists/SimpleListView.h"
#include "framework/popups/IPopUp.h"
#include "framework/resources/ImageDownloader.h"

#include <optional>
#include <string>

namespace Engine::UI {
class Image;
class InputField;
}  // namespace Engine::UI

namespace Tavimo::Runtime::UI {

namespace ProfilePresent {
class FrameProfile;
}

class ProfileScrollView;

/// An entry of a profile list: a catalogue item's picture, lit while it is the list's choice. A press chooses it when
/// it may be chosen.
class ProfileItemView : public Engine::Component,
                        public Engine::UI::IPointerClick,
                        public Brackwell::Runtime::Lists::ICellView,
                        public IRegisterURLLoader {
public:
    /// Names its object after the item ("AvatarItem3"), so that a test can press the entry of an item.
    void Setup(ProfileScrollView& list, int id, const std::string& sprite, bool active);
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;
    /// Lights the entry when it is the list's choice.
    void ShowSelection();
    int Id() const { return itemId; }

    int CurrentLoadID() const override { return currentLoadId; }
    void SetCurrentLoadID(int id) override { currentLoadId = id; }
    Engine::Ref<Engine::UI::Image> Image() override { return image; }

private:
    Engine::Ref<Engine::UI::Image> image;
    /// A frame entry's part, which draws the frame in its style in place of `image`.
    Engine::Ref<ProfilePresent::FrameProfile> visual;
    Engine::Ref<Engine::Object> highlightSelected;
    Engine::Color inactiveColor = Engine::Color::Hex(0x9AA0C0);
    Engine::Ref<ProfileScrollView> scrollView;
    int itemId = 0;
    bool itemActive = true;
    URLImageLoaderBase imageLoader;
    int currentLoadId = 0;

    DESCRIBE(ProfileItemView, (), (image, visual, highlightSelected, inactiveColor))
};

/// A list of catalogue items to choose one from, on the game's recycling list. Writing the choice lights its entry,
/// and raises `OnSelectedItemChanged` unless it is the current one.
class ProfileScrollView : public Engine::Component {
public:
    Engine::Notice<> OnSelectedItemChanged;

    /// Fills the list from the catalogue and chooses the stored profile's item, none when the list lacks it.
    virtual void Initialize() = 0;
    std::optional<int> SelectedId() const { return selected; }
    void Select(std::optional<int> id);
    const std::string& ItemName() const { return itemName; }

protected:
    struct Entry {
        int id;
        std::string sprite;
        bool active;
    };
    void Fill(const std::vector<Entry>& entries, int stored);

private:
    Engine::Ref<Tavimo::Runtime::Leaderboard::CustomListView::SimpleListView> list;
    /// What an entry's object is called, before its item's id.
    std::string itemName = "Item";
    std::optional<int> selected;

    DESCRIBE(ProfileScrollView, (), (list, itemName))
};

/// Every avatar of the catalogue; the social one can be chosen only while an account is linked, and offers the login
/// otherwise.
class ProfileAvatarScroll : public ProfileScrollView {
public:
    void Initialize() override;

    DESCRIBE(ProfileAvatarScroll, (ProfileScrollView), ())
};

/// The frames the player owns.
class ProfileFrameScroll : public ProfileScrollView {
public:
    void Initialize() override;

    DESCRIBE(ProfileFrameScroll, (ProfileScrollView), ())
};

/// The name field. A name that is empty or only blanks is refused and the stored name comes back; any other is
/// taken as typed.
class ProfileNameBar : public Engine::Component {
public:
    /// The name that a save stores; one for every name bar.
    static inline std::string currentName;

    void Setup(const std::string& showName);
    void OnRename();
    /// Hides the field, while a linked account gives the name.
    void Lock(bool locked);

private:
    Engine::Ref<Engine::UI::InputField> inputField;

    DESCRIBE(ProfileNameBar, (), (inputField, OnRename))
};

/// The choice so far: the chosen avatar in the chosen frame.
class ProfileSettingPreview : public Engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAvatarUpdate();
    void OnFrameUpdate();

    Engine::Ref<Engine::UI::Image> avatarImage;
    Engine::Ref<ProfilePresent::FrameProfile> frameProfile;
    Engine::Ref<ProfileAvatarScroll> profileAvatarScroll;
    Engine::Ref<ProfileFrameScroll> profileFrameScroll;
    Engine::Subscription avatarChanged;
    Engine::Subscription frameChanged;

    DESCRIBE(ProfileSettingPreview, (), (avatarImage, frameProfile, profileAvatarScroll, profileFrameScroll))
};

/// The profile popup: pick an avatar, an owned frame and a name; the save button stores them. Every opening starts
/// from the stored profile, so a choice not saved is dropped.
class ProfileSettingsPopUp : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "ProfileSettingPopUp";
    /// How long "SAVED!" stays once it has come in.
    static constexpr float SAVED_NOTICE_SECONDS = 0.5f;

    /// Stores the chosen name, avatar and frame; a list without a choice keeps the stored value.
    void Save();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The social avatar cannot be kept while no account is linked: it becomes the default avatar, saved.
    static void ResetSelection();
    Engine::Routine SetupWhenBuilt();
    void Setup();

    Engine::Ref<ProfileAvatarScroll> avatarScroll;
    Engine::Ref<ProfileFrameScroll> frameScroll;
    Engine::Ref<ProfileNameBar> nameBar;
    Engine::Subscription loginCompleted;

    DESCRIBE(ProfileSettingsPopUp, (), (avatarScroll, frameScroll, nameBar, Save))
};

void RegisterProfileSettings();

}  // namespace Tavimo::Runtime::UI
