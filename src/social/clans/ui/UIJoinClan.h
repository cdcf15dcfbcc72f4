#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "social/clans/IClanService.h"
#include "social/clans/TeamData.h"
#include "social/clans/ui/ClanKit.h"

#include <memory>

namespace Engine::UI {
class Button;
class Image;
class InputField;
class Label;
}  // namespace Engine::UI

namespace Tavimo::Runtime::Clan::Join {

/// A clan in the join list. The record is the list's own, so a request marked on it survives the row's recycling.
struct TeamDataWrapper : Scroller::ICellData {
    static constexpr const char* IDENTIFIER = "TeamDataWrapper";
    std::string Identifier() const override { return IDENTIFIER; }

    std::shared_ptr<Veltra::Mosswork::Team::TeamData> Value;
};

/// A row's button: "View", or "Pending" and not tappable once the player asked to join.
class ViewButton : public Engine::Component {
public:
    void Setup(bool requested);
    /// Opens the row's clan.
    void Click();

private:
    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<Engine::Object> pendingLook;
    Engine::Ref<Engine::UI::Label> displayText;

    DESCRIBE(ViewButton, (), (button, pendingLook, displayText, Click))
};

/// One clan of the list: logo, name and members; a tap opens the clan.
class UIClanItemView : public ClanCellView<TeamDataWrapper> {
public:
    /// Bound to the row.
    void Tap();
    void View();

protected:
    void SetData(TeamDataWrapper& data) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::Image> logoImage;
    Engine::Ref<Engine::UI::Label> clanNameText;
    Engine::Ref<Engine::UI::Label> capacityText;
    Engine::Ref<ViewButton> viewButton;
    std::shared_ptr<Veltra::Mosswork::Team::TeamData> teamData;
    Engine::Subscription waiting;

    DESCRIBE(UIClanItemView, (), (logoImage, clanNameText, capacityText, viewButton, Tap, View))
};

/// Trims its field's text when editing ends.
class AutoTrimInput : public Engine::Component {
public:
    void Trim();

    DESCRIBE(AutoTrimInput, (), (Trim))
};

/// Random clans, or those whose names hold the searched text.
class UIJoinClan : public Engine::Component {
public:
    static constexpr const char* SHORT_SEARCH = "Type at least five characters";

    void ResetSearch();
    void Search();
    void DisplayTeams(const Veltra::Mosswork::Team::TeamDataList& teams);

protected:
    void OnEnable() override;

private:
    void Waiting();
    /// The reply to a new request, which shows its clans only while no later request has been made: a random list
    /// that comes in after the player has searched, or the answer to an earlier search, is not taken for the answer.
    IClanService::TeamsReply LatestOnly();

    Engine::Ref<Engine::UI::InputField> searchInputField;
    Engine::Ref<Scroller::AdvanceScrollView> advanceScrollView;
    Engine::Ref<UILoading> uiLoading;
    Engine::Ref<Engine::Object> emptyText;
    int requests = 0;

    DESCRIBE(UIJoinClan, (), (searchInputField, advanceScrollView, uiLoading, emptyText, Search))
};

void RegisterJoin();

}  // namespace Tavimo::Runtime::Clan::Join
