/*
 * Drives the forms for creating and editing a clan, along with the logo, type and required-level
 * controls they share. The player's choices stay in the controls until a submit, when the shared
 * getters read them into a request for the clan service. A chosen logo travels from the picker to
 * the logo display as a broadcast signal, not by a direct call. Both submits first pass the same
 * name check, then hide the buttons behind a spinner until the reply comes. A successful reply is
 * broadcast with the resulting team, while a failed one only shows a toast and leaves the typed
 * values in place.
 */
#include "social/clans/ui/UICreateClan.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "net/data/Database.h"
#include "rewards/coins/ICoinManager.h"
#include "social/clans/ClanSignals.h"
#include "social/clans/IClanService.h"

#include <fmt/format.h>

namespace Tavimo::Runtime::Clan {

namespace {

// Compared with the character count of the trimmed name, so padding with blanks does not help a
// short name through.
constexpr size_t SHORTEST_NAME = 5;
constexpr const char* SHORT_NAME = "Type at least five characters \n for Clan name";
constexpr const char* SPECIAL_NAME = "Clan name must not contain \n special characters";
constexpr const char* LEVEL_LIMIT = "Reach level {0} to increase Required Level limit";
constexpr const char* NOT_ENOUGH_COIN = "Not enough coin";
constexpr const char* CREATE_REASON = "CreateClan";

// Accepts ASCII letters, digits and whitespace only. The cast matters where char is signed: the
// bytes of a multi-byte UTF-8 character are 0x80 or more and must fall outside every range. An
// "é", stored as 0xC3 0xA9, is therefore refused, and so is an underscore.
bool Plain(char byte) {
    const auto c = static_cast<unsigned char>(byte);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '\t' ||
           c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

IClanService& Clans() {
    return Brackwell::Runtime::Service<IClanService>::Impl();
}

}  // namespace

// Entry 0 is level 0, and each later entry lies STEP levels higher. IndexOf is the reverse
// mapping, so a change to this formula has to be made there too.
ItemsCarousel<LevelRequired>::Provider LevelRequiredProvider::Make() {
    return {.size = [] { return COUNT; }, .get = [](int index) { return LevelRequired{index * STEP}; }};
}

// The player's own level caps what can be demanded of others; a requirement equal to that level is
// still selectable.
bool LevelRequiredProvider::CanSelect(const LevelRequired& item) {
    return Database::Level() >= item.Value;
}

// Rounds up to the next entry when the level falls between two. Levels 1 to STEP give index 1 and
// STEP + 1 gives index 2, while exact multiples map back to their own entry. Zero and negative
// levels give 0.
int LevelRequiredProvider::IndexOf(int requiredLevel) {
    return requiredLevel <= 0 ? 0 : (requiredLevel + STEP - 1) / STEP;
}

// Returns the message to show, or nothing when the name is acceptable. Length is tested first, so
// "a!" is reported as too short and not as containing special characters.
std::optional<std::string> ClanNameProblem(std::string_view name) {
    if (CharacterCount(Trimmed(name)) < SHORTEST_NAME) {
        return SHORT_NAME;
    }
    for (char byte : name) {
        if (!Plain(byte)) {
            return SPECIAL_NAME;
        }
    }
    return std::nullopt;
}

void UILevelRequiredSelection::OnStart() {
    // fmt::runtime has the pattern parsed at run time, so a placeholder that does not fit the
    // argument would surface only when this toast is shown, not at build time.
    OnInvalidSelected.Subscribe(
        *this, [this](int index) { Toast(fmt::format(fmt::runtime(LEVEL_LIMIT), Item(index).Value)); });
}

// The order of the table is a contract with the callers: index 0 is open and 1 is closed.
// UIEditClan::Setup turns the team's open flag into these indices, and the create form resets to
// 0. A new type also needs the size raised from 2.
void UIClanTypeSelection::SetupTypes(int index) {
    static const ClanTypeData TYPES[] = {{ClanType::Open}, {ClanType::Closed}};
    Setup({.size = [] { return 2; }, .get = [](int at) { return TYPES[at]; }}, index);
}

void UILevelRequiredDisplay::Setup(const LevelRequired& item) {
    if (text) {
        text->SetText(std::to_string(item.Value));
    }
}

void Create::UIClanTypeDisplay::Setup(const ClanTypeData& item) {
    if (text) {
        text->SetText(item.Value == ClanType::Open ? "Open" : "Closed");
    }
}

void UIClanLogoDisplay::OnCreate() {
    picked = Engine::Signals::Subscribe<ClanLogoUpdatedSignal>(
        *this, [this](const ClanLogoUpdatedSignal& signal) { Setup(signal.ClanLogoData); });
}

// A null logo is ignored, so the display keeps the last real one and CurrentLogo continues to
// return it.
void UIClanLogoDisplay::Setup(LogoPtr logo) {
    if (!logo) {
        return;
    }
    currentLogo = std::move(logo);
    if (logoImage) {
        logoImage->SetSprite(currentLogo->sprite);
    }
}

void ShowPickLogoButton::Click() {
    auto* picker = Brackwell::Runtime::PopUp::GetDefault<UIPickClanLogo>();
    if (!picker || !clanLogoDisplay) {
        return;
    }
    // The picker is filled before it is shown. Its callback knows nothing of this button's
    // display: it broadcasts the choice, and the displays subscribed in OnCreate take it from
    // there.
    picker->Setup(ClanLogoManifest::Default().GetAll(), clanLogoDisplay->CurrentLogo(),
                  [](const LogoPtr& logo) { Engine::Signals::Broadcast(ClanLogoUpdatedSignal{.ClanLogoData = logo}); });
    Brackwell::Runtime::PopUp::Show(picker->GetObject());
}

void UIClanLogoItem::Setup(LogoPtr shown) {
    logo = std::move(shown);
    if (logoImage && logo) {
        logoImage->SetSprite(logo->sprite);
    }
}

void UIClanLogoItem::OnSelected() {
    for (IUIHighlighter* highlighter : GetObject().GetComponentsInChildren<IUIHighlighter>(true)) {
        highlighter->DoHighlight();
    }
}

void UIClanLogoItem::OnDeselected() {
    for (IUIHighlighter* highlighter : GetObject().GetComponentsInChildren<IUIHighlighter>(true)) {
        highlighter->DoUnhighlight();
    }
}

// Finds the current logo by pointer, not by id, so the list has to hold the very same object. The
// items are built by the index overload.
void UIPickClanLogo::Setup(const std::vector<LogoPtr>& logos, const LogoPtr& current, Picked picked) {
    for (size_t index = 0; index < logos.size(); ++index) {
        if (logos[index] == current) {
            Setup(logos, static_cast<int>(index), std::move(picked));
            return;
        }
    }
}

void UIPickClanLogo::Setup(const std::vector<LogoPtr>& logos, int selectedIndex, Picked picked) {
    if (!contentTransform) {
        return;
    }
    // Taken off at once, so that the grid lays out the new items alone.
    while (contentTransform->ChildCount() > 0) {
        // Removes the last child on each pass. The loop ends only because the child count drops at
        // once; a deferred destroy would leave the count unchanged and spin forever.
        Engine::Scene::DestroyImmediate(contentTransform->Child(contentTransform->ChildCount() - 1));
    }
    // The item it referred to was among those just destroyed, and Select would otherwise try to
    // unhighlight it.
    selectedLogo = nullptr;
    for (size_t index = 0; index < logos.size(); ++index) {
        Engine::Object& made = Engine::Templates::Instantiate(itemTemplate, contentTransform.Get());
        auto* item = made.GetComponent<UIClanLogoItem>();
        if (!item) {
            continue;
        }
        item->Setup(logos[index]);
        item->OnClick.Subscribe(*this, [this](UIClanLogoItem& tapped) { Select(tapped); });
        if (static_cast<int>(index) == selectedIndex) {
            // Highlights directly instead of going through Select, which would also report a pick
            // and close the popup while it is still being set up.
            item->OnSelected();
            selectedLogo = item;
        } else {
            item->OnDeselected();
        }
    }
    onPicked = std::move(picked);
}

// A tap is final: it moves the highlight, reports the logo and closes the popup. Tapping the item
// already selected does the same, ending highlighted because OnSelected runs after OnDeselected.
void UIPickClanLogo::Select(UIClanLogoItem& item) {
    if (selectedLogo) {
        selectedLogo->OnDeselected();
    }
    item.OnSelected();
    selectedLogo = &item;
    Choose();
}

void UIPickClanLogo::Choose() {
    if (onPicked && selectedLogo) {
        onPicked(selectedLogo->LogoData());
    }
    Brackwell::Runtime::PopUp::Hide(GetObject());
}

// Tells the player the reason itself, so callers just stop when it returns false.
bool ClanForm::NameAccepted() const {
    if (const auto problem = ClanNameProblem(TypedName())) {
        Toast(*problem);
        return false;
    }
    return true;
}

std::string ClanForm::TypedName() const {
    return teamNameInputField ? teamNameInputField->GetText() : std::string();
}

std::string ClanForm::TypedDescription() const {
    return descriptionInputField ? descriptionInputField->GetText() : std::string();
}

ClanType ClanForm::SelectedType() const {
    return uiClanTypeSelection ? uiClanTypeSelection->SelectedItem().Value : ClanType::Open;
}

int ClanForm::SelectedLevel() const {
    return uiLevelRequiredSelection ? uiLevelRequiredSelection->SelectedItem().Value : 0;
}

// Gives 0 when there is no display or it has no logo yet; the other getters fall back in the same
// way, to an empty text, an open clan and level 0.
int ClanForm::SelectedLogo() const {
    return uiClanLogoDisplay && uiClanLogoDisplay->CurrentLogo() ? uiClanLogoDisplay->CurrentLogo()->id : 0;
}

// The buttons are active exactly when the spinner is not, which keeps a second submit from being
// pressed while a request is under way.
void ClanForm::ShowSpinner(bool shown) {
    if (uiLoading) {
        if (shown) {
            uiLoading->Display();
        } else {
            uiLoading->Hide();
        }
    }
    if (buttons) {
        buttons->SetActive(!shown);
    }
}

void Create::UICreateClan::OnStart() {
    const std::vector<LogoPtr> logos = ClanLogoManifest::Default().GetAll(LogoType::Default);
    if (uiClanLogoDisplay && !logos.empty()) {
        // The index stays in bounds only if Range leaves out its upper end: with 4 logos it has to
        // yield 0 to 3.
        uiClanLogoDisplay->Setup(logos[Engine::Random::Range(0, static_cast<int>(logos.size()))]);
    }
    for (const auto& field : {teamNameInputField, descriptionInputField}) {
        if (field) {
            field->SetText("");
        }
    }
    if (uiLevelRequiredSelection) {
        uiLevelRequiredSelection->Setup(LevelRequiredProvider::Make(), 0, LevelRequiredProvider::CanSelect);
    }
    if (uiClanTypeSelection) {
        uiClanTypeSelection->SetupTypes(0);
    }
}

// Every time the form is enabled it starts with its buttons available, whatever state it was left
// in.
void Create::UICreateClan::OnEnable() {
    ShowSpinner(false);
    if (priceText) {
        priceText->SetText(std::to_string(createCost));
    }
}

// The name and the coin balance are checked locally before anything is sent. Coins are spent only
// after the service returns a team, so a failed creation costs nothing.
void Create::UICreateClan::Create() {
    if (!NameAccepted()) {
        return;
    }
    if (Brackwell::Runtime::Service<ICoinManager>::Impl().CurrentCoin() < createCost) {
        Toast(NOT_ENOUGH_COIN);
        return;
    }
    ShowSpinner(true);
    const CreateTeamRequest request{.LogoID = SelectedLogo(),
                                    .TeamName = TypedName(),
                                    .Description = TypedDescription(),
                                    .Type = SelectedType(),
                                    .RequiredLevel = SelectedLevel()};
    Clans().Create(request, {*this, [this](const IClanService::TeamPtr& team) {
                                 // Comes before the result is looked at, so the buttons return on
                                 // failure as well and the player can try again.
                                 ShowSpinner(false);
                                 if (!team) {
                                     Toast(NOT_CREATED);
                                     return;
                                 }
                                 Brackwell::Runtime::Service<ICoinManager>::Impl().CheckAndSpendCoin(createCost,
                                                                                                     CREATE_REASON);
                                 Engine::Signals::Broadcast(MyClanUpdatedSignal(team));
                                 CleanUp();
                             }});
}

// Resets the texts, type and level for the next clan. The logo is left as it is, since the random
// one is drawn only in OnStart.
void Create::UICreateClan::CleanUp() {
    for (const auto& field : {teamNameInputField, descriptionInputField}) {
        if (field) {
            field->SetText("");
        }
    }
    if (uiClanTypeSelection) {
        uiClanTypeSelection->SetSelectedIndex(0);
    }
    if (uiLevelRequiredSelection) {
        uiLevelRequiredSelection->SetSelectedIndex(0);
    }
}

void Edit::UIEditClan::Setup(std::shared_ptr<const Veltra::Mosswork::Team::TeamData> shown) {
    // Kept even when null, because Save checks it and refuses to send anything without a team.
    team = std::move(shown);
    if (!team) {
        return;
    }
    if (uiClanLogoDisplay) {
        uiClanLogoDisplay->Setup(ClanLogoManifest::Default().Get(team->avatar_id));
    }
    if (teamNameInputField) {
        teamNameInputField->SetText(team->name);
    }
    if (descriptionInputField) {
        descriptionInputField->SetText(team->description);
    }
    if (uiLevelRequiredSelection) {
        uiLevelRequiredSelection->Setup(LevelRequiredProvider::Make(),
                                        LevelRequiredProvider::IndexOf(team->required_levels),
                                        LevelRequiredProvider::CanSelect);
    }
    if (uiClanTypeSelection) {
        uiClanTypeSelection->SetupTypes(team->open ? 0 : 1);
    }
    ShowSpinner(false);
}

// The clan is identified by the code of the team given to Setup; all the other values come from
// the controls. The popup closes only after a successful save, so a failure leaves the edits on
// screen.
void Edit::UIEditClan::Save() {
    if (!team || !NameAccepted()) {
        return;
    }
    ShowSpinner(true);
    const EditTeamRequest request{.ClanID = team->code,
                                  .LogoID = SelectedLogo(),
                                  .TeamName = TypedName(),
                                  .Description = TypedDescription(),
                                  .Type = SelectedType(),
                                  .RequiredLevel = SelectedLevel()};
    Clans().Edit(request, {*this, [this](const IClanService::TeamPtr& edited) {
                               ShowSpinner(false);
                               if (!edited) {
                                   Toast(NOT_SAVED);
                                   return;
                               }
                               Engine::Signals::Broadcast(Signals::TeamInfoEdited{.TeamInfo = edited});
                               Brackwell::Runtime::PopUp::Hide(GetObject());
                           }});
}

void RegisterForms() {
    using Engine::Types;
    Types::Component<UILevelRequiredSelection>("UILevelRequiredSelection");
    Types::Component<UIClanTypeSelection>("UIClanTypeSelection");
    Types::Component<UILevelRequiredDisplay>("UILevelRequiredDisplay");
    // Registered under its full name because Info declares a UIClanTypeDisplay as well, and the
    // short name would not tell the two apart.
    Types::Component<Create::UIClanTypeDisplay>("Tavimo.Runtime.Clan.Create.UIClanTypeDisplay");
    Types::Component<UIClanLogoDisplay>("UIClanLogoDisplay");
    Types::Component<ShowPickLogoButton>("ShowPickLogoButton");
    Types::Component<UIClanLogoItem>("UIClanLogoItem");
    Types::Component<UIPickClanLogo>("UIPickClanLogo");
    Types::Component<Create::UICreateClan>("UICreateClan");
    Types::Component<Edit::UIEditClan>("UIEditClan");
}

}  // namespace Tavimo::Runtime::Clan
