/*
 * Runs the clan window, which shows either the player's clan or the view for players without one.
 * UIClan asks the clan service for clan 0, the player's own, and the answer reaches SwitchView
 * through the reply in OnStart; later changes come in as MyClanUpdatedSignal. In both cases
 * UIClanJoined is filled before it is made visible. The tutorial popup is offered the first time
 * the window is enabled and leads to the first tab.
 */
#include "social/clans/ui/UIClan.h"

#include "engine/scene/Object.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "social/clans/ClanDataManager.h"
#include "social/clans/ClanLogoManifest.h"
#include "social/clans/IClanService.h"
#include "social/clans/ui/UIClanInfo.h"
#include "social/clans/ui/UICreateClan.h"

namespace Tavimo::Runtime::Clan {

namespace {

constexpr size_t LONGEST_NAME_SHOWN = 18;

IClanService& Clans() {
    return Brackwell::Runtime::Service<IClanService>::Impl();
}

// Both a null record and one with code 0 mean that the player has no clan.
bool IsClan(const ClanDataManager::TeamPtr& team) {
    return team && team->code != 0;
}

}  // namespace

void UIClanJoined::OnCreate() {
    edited = Engine::Signals::Subscribe<Signals::TeamInfoEdited>(
        *this, [this](const Signals::TeamInfoEdited& signal) { Setup(signal.TeamInfo); });
}

// A null record keeps what is on display. The record is stored because ShowTeamInfo needs its code
// later.
void UIClanJoined::Setup(std::shared_ptr<const Veltra::Mosswork::Team::TeamData> shown) {
    if (!shown) {
        return;
    }
    team = std::move(shown);
    if (clanNameText) {
        clanNameText->SetText(Shortened(team->name, LONGEST_NAME_SHOWN));
    }
    if (LogoPtr logo = GetLogo(*team)) {
        if (uiClanLogoDisplay) {
            uiClanLogoDisplay->Setup(std::move(logo));
        }
    } else {
        // The name has been set by now; only the logo display keeps its former content.
        Platform::Log::Error("Clan logo with id {0} not found", team->avatar_id);
    }
}

void UIClanJoined::ShowTeamInfo() {
    if (!team) {
        return;
    }
    if (auto* info = Brackwell::Runtime::PopUp::Get<UIClanInfo>(UIClanInfo::MY_CLAN_PATH)) {
        // The popup is shown before Setup because its member list takes rows only once it has
        // started. Only the code is passed, so the window fetches the record afresh.
        Brackwell::Runtime::PopUp::Show(info->GetObject());
        info->Setup(team->code);
    }
}

void UIClan::OnStart() {
    if (uiLoading) {
        uiLoading->SetActive(true);
    }
    // Both views stay hidden until the reply comes, so a member does not see the no-clan view
    // flash up first.
    for (Engine::Object* view : {uiClanJoined ? &uiClanJoined->GetObject() : nullptr, uiClanNoClan.Get()}) {
        if (view) {
            view->SetActive(false);
        }
    }
    Clans().Get(0, {*this, [this](const IClanService::TeamPtr& team) {
                        // A record of clan 0 is no clan.
                        if (IsClan(team) && uiClanJoined) {
                            uiClanJoined->Setup(team);
                        }
                        SwitchView(IsClan(team));
                        if (uiLoading) {
                            uiLoading->SetActive(false);
                        }
                    }});
}

void UIClan::OnEnable() {
    Platform::Preferences& store = Platform::Preferences::Shared();
    if (!store.HasKey(TUTORIAL_KEY)) {
        // The key is stored before the popup is looked up, so the tutorial is offered once even if
        // the popup is not found.
        store.SetInt(TUTORIAL_KEY, 1);
        if (auto* tutorial = Brackwell::Runtime::PopUp::GetDefault<UIClanTutorial>()) {
            Brackwell::Runtime::PopUp::Show(tutorial->GetObject());
        }
    }
    // No reply handler is given: whatever this request changes on screen has to arrive through
    // OnSignal.
    Clans().Get(0, nullptr);
}

bool UIClan::OnSignal(const MyClanUpdatedSignal& signal) {
    if (IsClan(signal.TeamData) && uiClanJoined) {
        uiClanJoined->Setup(signal.TeamData);
    }
    SwitchView(IsClan(signal.TeamData));
    return true;
}

// Exactly one of the two views ends up active. The spinner is stopped here too, so a signal that
// comes before the OnStart reply already ends the wait.
void UIClan::SwitchView(bool hasClan) {
    if (uiLoading) {
        uiLoading->SetActive(false);
    }
    if (uiClanJoined) {
        uiClanJoined->GetObject().SetActive(hasClan);
    }
    if (uiClanNoClan) {
        uiClanNoClan->SetActive(!hasClan);
    }
}

// The tab bar belongs to the clan window and not to this popup, so it is looked up through that
// window; without a window or a bar, the tutorial just closes.
void UIClanTutorial::ClickJoin() {
    Brackwell::Runtime::PopUp::Hide(GetObject());
    if (auto* window = Brackwell::Runtime::PopUp::GetDefault<UIClan>()) {
        if (auto* tabs = window->GetObject().GetComponentInChildren<TabManager>(true)) {
            tabs->SelectTabIndex(0);
        }
    }
}

void RegisterWindow() {
    using Engine::Types;
    Types::Component<UIClanJoined>("UIClanJoined");
    Types::Component<UIClan>("UIClan");
    Types::Component<UIClanTutorial>("UIClanTutorial");
}

}  // namespace Tavimo::Runtime::Clan
