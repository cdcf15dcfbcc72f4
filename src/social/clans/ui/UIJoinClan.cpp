/*
 * Fills the join screen with random or searched clans and keeps its rows in step with the player's
 * requests to join. Enabling the screen asks the clan service for random clans, a search asks for
 * matching ones, and both replies pass through the same numbered filter before DisplayTeams wraps
 * the clans for the scroll view. Rows hold the list's own clan records, so a mark made through a
 * row outlives its binding.
 */
#include "social/clans/ui/UIJoinClan.h"

#include "engine/scene/Object.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "framework/services/Service.h"
#include "session/helpers/Toast.h"
#include "social/clans/ClanSignals.h"
#include "social/clans/ClanToastExtensions.h"
#include "social/clans/IClanService.h"
#include "social/clans/ui/UIClanInfo.h"

#include <fmt/format.h>

namespace Tavimo::Runtime::Clan::Join {

namespace {

constexpr size_t SHORTEST_SEARCH = 5;
constexpr size_t LONGEST_NAME_SHOWN = 18;

IClanService& Clans() {
    return Brackwell::Runtime::Service<IClanService>::Impl();
}

}  // namespace

void ViewButton::Setup(bool requested) {
    if (button) {
        button->SetInteractable(!requested);
    }
    if (pendingLook) {
        pendingLook->SetActive(requested);
    }
    if (displayText) {
        displayText->SetText(requested ? "Pending" : "View");
    }
}

void ViewButton::Click() {
    if (auto* row = GetObject().GetComponentInParent<UIClanItemView>()) {
        row->View();
    }
}

void UIClanItemView::SetData(TeamDataWrapper& data) {
    teamData = data.Value;
    // A missing record leaves the row's old look in place, but Tap and View then do nothing
    // because teamData is already null.
    if (!teamData) {
        return;
    }
    ShowLogo(logoImage.Get(), teamData->avatar_id);
    if (clanNameText) {
        clanNameText->SetText(Shortened(teamData->name, LONGEST_NAME_SHOWN));
    }
    if (capacityText) {
        capacityText->SetText(fmt::format("{0}/{1}", teamData->num_member, teamData->max_member));
    }
    if (viewButton) {
        viewButton->Setup(teamData->requested);
    }
}

void UIClanItemView::OnEnable() {
    // Listening row by row lets an approval signal raised elsewhere update the list without a
    // reload. The code is compared when the signal arrives, so a recycled row answers for the clan
    // it holds now.
    waiting = Engine::Signals::Subscribe<ClanWaitForApproval>(*this, [this](const ClanWaitForApproval& signal) {
        if (teamData && teamData->code == signal.TeamCode) {
            teamData->requested = true;
            if (viewButton) {
                viewButton->Setup(true);
            }
        }
    });
}

void UIClanItemView::OnDisable() {
    waiting.Unsubscribe();
}

void UIClanItemView::Tap() {
    // A clan already asked gets a toast here, while View opens it whatever its state.
    if (teamData && teamData->requested) {
        ClanToastExtensions::NotifyWaitForApproval(Brackwell::Runtime::Service<IToast>::Impl());
        return;
    }
    View();
}

void UIClanItemView::View() {
    if (teamData) {
        UIClanInfo::Open(teamData);
    }
}

void AutoTrimInput::Trim() {
    if (auto* field = GetObject().GetComponent<Engine::UI::InputField>()) {
        const std::string trimmed(Trimmed(field->GetText()));
        // Leaves the field untouched when there was nothing to trim.
        if (trimmed != field->GetText()) {
            field->SetText(trimmed);
        }
    }
}

void UIJoinClan::OnEnable() {
    if (uiLoading) {
        uiLoading->Hide();
    }
    if (advanceScrollView) {
        advanceScrollView->GetObject().SetActive(false);
    }
    ResetSearch();
}

void UIJoinClan::Waiting() {
    if (uiLoading) {
        uiLoading->Display();
    }
    if (advanceScrollView) {
        advanceScrollView->GetObject().SetActive(false);
    }
    if (emptyText) {
        emptyText->SetActive(false);
    }
}

void UIJoinClan::ResetSearch() {
    if (searchInputField) {
        searchInputField->SetText("");
    }
    // The waiting look comes before the request, so that a reply delivered during the call would
    // not have its list hidden again.
    Waiting();
    Clans().GetRandomTeams(LatestOnly());
}

void UIJoinClan::Search() {
    const std::string query = searchInputField ? searchInputField->GetText() : std::string();
    // Only the length test ignores outer blanks: "  abcd " counts as four characters and is
    // refused, while an accepted query goes out as typed.
    if (CharacterCount(Trimmed(query)) < SHORTEST_SEARCH) {
        Toast(SHORT_SEARCH);
        return;
    }
    Waiting();
    Clans().Search(query, LatestOnly());
}

IClanService::TeamsReply UIJoinClan::LatestOnly() {
    // With a random list asked as 1 and a search as 2, reply 1 finds requests at 2 and is dropped,
    // whichever arrives first.
    const int asked = ++requests;
    return {*this, [this, asked](const Veltra::Mosswork::Team::TeamDataList& teams) {
                if (asked == requests) {
                    DisplayTeams(teams);
                }
            }};
}

void UIJoinClan::DisplayTeams(const Veltra::Mosswork::Team::TeamDataList& teams) {
    if (uiLoading) {
        uiLoading->Hide();
    }
    Scroller::CellList rows;
    for (const auto& team : teams) {
        // Null entries get no row, so a reply holding nothing else shows the empty text.
        if (team) {
            auto row = std::make_shared<TeamDataWrapper>();
            row->Value = team;
            rows.push_back(std::move(row));
        }
    }
    // Must read rows before LoadData below, which is given the list by move.
    if (emptyText) {
        emptyText->SetActive(rows.empty());
    }
    if (advanceScrollView) {
        advanceScrollView->GetObject().SetActive(true);
        advanceScrollView->LoadData(std::move(rows));
    }
}

void RegisterJoin() {
    using Engine::Types;
    Types::Component<ViewButton>("ViewButton");
    Types::Component<UIClanItemView>("UIClanItemView");
    Types::Component<AutoTrimInput>("AutoTrimInput");
    Types::Component<UIJoinClan>("UIJoinClan");
}

}  // namespace Tavimo::Runtime::Clan::Join
