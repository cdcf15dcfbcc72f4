#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "framework/popups/IPopUp.h"
#include "framework/signals/ISignal.h"
#include "social/clans/ClanLogoManifest.h"
#include "social/clans/ClanTypes.h"
#include "social/clans/ui/ClanKit.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine::UI {
class Image;
class InputField;
class Label;
}  // namespace Engine::UI

namespace Tavimo::Runtime::Clan {

/// The player picked a logo in the picker.
struct ClanLogoUpdatedSignal : ISignal {
    LogoPtr ClanLogoData;
};

/// A choice of the lowest level that may join.
struct LevelRequired {
    int Value = 0;
};

struct ClanTypeData {
    ClanType Value = ClanType::Open;
};

/// The levels a clan may ask for: 0, 50, 100, 150 and 200; a player may not ask for more than it has reached.
struct LevelRequiredProvider {
    static constexpr int COUNT = 5;
    static constexpr int STEP = 50;
    static ItemsCarousel<LevelRequired>::Provider Make();
    static bool CanSelect(const LevelRequired& item);
    /// The carousel's place for a clan's required level, rounded up.
    static int IndexOf(int requiredLevel);
};

/// Why a clan name cannot be taken, or nothing: checked trimmed for its length, as typed for its characters.
std::optional<std::string> ClanNameProblem(std::string_view name);

class UILevelRequiredSelection : public ItemsCarousel<LevelRequired> {
protected:
    void OnStart() override;

    DESCRIBE(UILevelRequiredSelection, (UIItemsCarousel), ())
};

class UIClanTypeSelection : public ItemsCarousel<ClanTypeData> {
public:
    /// Open, then closed.
    void SetupTypes(int index);

    DESCRIBE(UIClanTypeSelection, (UIItemsCarousel), ())
};

class UILevelRequiredDisplay : public Engine::Component, public IView<LevelRequired> {
public:
    void Setup(const LevelRequired& item) override;

private:
    Engine::Ref<Engine::UI::Label> text;

    DESCRIBE(UILevelRequiredDisplay, (), (text))
};

namespace Create {

class UIClanTypeDisplay : public Engine::Component, public IView<ClanTypeData> {
public:
    void Setup(const ClanTypeData& item) override;

private:
    Engine::Ref<Engine::UI::Label> text;

    DESCRIBE(UIClanTypeDisplay, (), (text))
};

}  // namespace Create

/// Shows the chosen logo, and every logo the picker announces.
class UIClanLogoDisplay : public Engine::Component {
public:
    void Setup(LogoPtr logo);
    const LogoPtr& CurrentLogo() const { return currentLogo; }

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::UI::Image> logoImage;
    LogoPtr currentLogo;
    Engine::Subscription picked;

    DESCRIBE(UIClanLogoDisplay, (), (logoImage))
};

/// Opens the logo picker for its display.
class ShowPickLogoButton : public Engine::Component {
public:
    void Click();

private:
    Engine::Ref<UIClanLogoDisplay> clanLogoDisplay;

    DESCRIBE(ShowPickLogoButton, (), (clanLogoDisplay, Click))
};

class UIClanLogoItem : public Engine::Component {
public:
    void Setup(LogoPtr logo);
    void OnSelected();
    void OnDeselected();
    /// Bound to its button.
    void Click() { OnClick(*this); }

    const LogoPtr& LogoData() const { return logo; }
    Engine::Notice<UIClanLogoItem&> OnClick;

private:
    Engine::Ref<Engine::UI::Image> logoImage;
    LogoPtr logo;

    DESCRIBE(UIClanLogoItem, (), (logoImage, Click))
};

/// Every logo in a grid; one tap picks one and closes.
class UIPickClanLogo : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UI/UIChooseClanLogo";
    using Picked = std::function<void(const LogoPtr&)>;

    /// Leaves the picker as it is when `current` is not among `logos`.
    void Setup(const std::vector<LogoPtr>& logos, const LogoPtr& current, Picked onPicked);
    void Setup(const std::vector<LogoPtr>& logos, int selectedIndex, Picked onPicked);
    void Select(UIClanLogoItem& item);
    void Choose();

private:
    std::string itemTemplate = "clan-logo-item";
    Engine::Ref<Engine::Object> contentTransform;
    Engine::Ref<UIClanLogoItem> selectedLogo;
    Picked onPicked;

    DESCRIBE(UIPickClanLogo, (), (itemTemplate, contentTransform))
};

/// The form that a clan is founded or edited with.
class ClanForm : public Engine::Component {
protected:
    /// Checks the name, toasting what is wrong.
    bool NameAccepted() const;
    std::string TypedName() const;
    std::string TypedDescription() const;
    ClanType SelectedType() const;
    int SelectedLevel() const;
    int SelectedLogo() const;
    void ShowSpinner(bool shown);

    Engine::Ref<UIClanLogoDisplay> uiClanLogoDisplay;
    Engine::Ref<Engine::UI::InputField> teamNameInputField;
    Engine::Ref<Engine::UI::InputField> descriptionInputField;
    Engine::Ref<UILevelRequiredSelection> uiLevelRequiredSelection;
    Engine::Ref<UIClanTypeSelection> uiClanTypeSelection;
    Engine::Ref<UILoading> uiLoading;
    Engine::Ref<Engine::Object> buttons;

    DESCRIBE(ClanForm, (),
             (uiClanLogoDisplay, teamNameInputField, descriptionInputField, uiLevelRequiredSelection,
              uiClanTypeSelection, uiLoading, buttons))
};

namespace Create {

/// Founds a clan for `createCost` coins, paid only once the server has made it.
class UICreateClan : public ClanForm {
public:
    static constexpr const char* NOT_CREATED = "Could not create the clan. Try again later";

    void Create();
    void CleanUp();

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    int createCost = 1000;
    Engine::Ref<Engine::UI::Label> priceText;

    DESCRIBE(UICreateClan, (ClanForm), (createCost, priceText, Create))
};

}  // namespace Create

namespace Edit {

/// The leader's form for the player's own clan.
class UIEditClan : public ClanForm, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UI/Clan/UIEditClan";
    static constexpr const char* NOT_SAVED = "Could not save the clan. Try again later";

    void Setup(std::shared_ptr<const Veltra::Mosswork::Team::TeamData> team);
    void Save();

private:
    std::shared_ptr<const Veltra::Mosswork::Team::TeamData> team;

    DESCRIBE(UIEditClan, (ClanForm), (Save))
};

}  // namespace Edit

void RegisterForms();

}  // namespace Tavimo::Runtime::Clan
