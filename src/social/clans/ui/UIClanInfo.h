#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "framework/popups/IPopUp.h"
#include "social/clans/ClanTypes.h"
#include "social/clans/IClanService.h"
#include "social/clans/TeamData.h"
#include "social/clans/ui/ClanKit.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

namespace Tavimo::Runtime::UI::ProfilePresent {
class ProfilePreview;
}

namespace Tavimo::Runtime::Clan {

using TeamPtr = std::shared_ptr<Veltra::Mosswork::Team::TeamData>;

/// Whoever lists a clan's members.
class IMembersDisplay {
public:
    virtual ~IMembersDisplay() = default;
    virtual void UpdateMembers(const std::vector<Veltra::Mosswork::Team::MemberData>& members) = 0;
};

/// A member in the member list, with its place after sorting: more stars first, then the higher level.
struct MemberDataWrapper : Scroller::ICellData {
    static constexpr const char* IDENTIFIER = "MemberDataWrapper";
    std::string Identifier() const override { return IDENTIFIER; }

    Veltra::Mosswork::Team::MemberData Member;
    int rank = 0;

    /// Sorted and numbered from 1.
    static std::vector<std::shared_ptr<MemberDataWrapper>>
    Ranked(const std::vector<Veltra::Mosswork::Team::MemberData>& members);
};

namespace Info {

class UIClanTypeDisplay : public Engine::Component {
public:
    void Setup(ClanType type);

private:
    Engine::Ref<Engine::Object> openText;
    Engine::Ref<Engine::Object> closedText;

    DESCRIBE(UIClanTypeDisplay, (), (openText, closedText))
};

class UIActivityDisplay : public Engine::Component {
public:
    struct Item {
        ClanActivity clanActivity = ClanActivity::Low;
        std::string sprite;
        DESCRIBE(Item, (), (clanActivity, sprite))
    };

    void Setup(ClanActivity activity);

private:
    std::vector<Item> items;
    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<Engine::UI::Label> label;

    DESCRIBE(UIActivityDisplay, (), (items, image, label))
};

}  // namespace Info

class UIContextMenu;
class ClanMemberRaycastGroup;

/// One member row: picture, name, level, stars, place and role; the player's own row has a picture of its own.
class UIMemberItemView : public ClanCellView<MemberDataWrapper> {
public:
    const Veltra::Mosswork::Team::MemberData& Member() const { return member; }
    bool IsMine() const;
    /// Bound to the row's button: the member list's menu opens or closes for it.
    void OnClick();

protected:
    void SetData(MemberDataWrapper& data) override;

private:
    Engine::Ref<UI::ProfilePresent::ProfilePreview> profilePreview;
    Engine::Ref<Engine::UI::Label> levelText;
    Engine::Ref<Engine::UI::Label> starsText;
    Engine::Ref<Engine::UI::Label> rankText;
    Engine::Ref<Engine::UI::Label> roleText;
    Engine::Ref<Engine::UI::Image> backgroundImage;
    std::string otherBackground;
    std::string selfBackground;
    Veltra::Mosswork::Team::MemberData member;

    DESCRIBE(UIMemberItemView, (),
             (profilePreview, levelText, starsText, rankText, roleText, backgroundImage, otherBackground,
              selfBackground, OnClick))
};

/// Opens the member menu for a tapped row, and closes it for a second tap, the player's own row or a tap beside the
/// rows.
class ClanMemberRaycastGroup : public Engine::Component {
public:
    void HandleOnClick(UIMemberItemView& item);
    void HandleOnMissed();

protected:
    void OnStart() override;

private:
    Engine::Ref<UIContextMenu> uiContextMenu;
    Engine::Ref<UIMemberItemView> currentItem;

    DESCRIBE(ClanMemberRaycastGroup, (), (uiContextMenu, HandleOnMissed))
};

/// One entry of the member menu.
class UIContextMenuAction : public Engine::Component {
public:
    void Initialize(std::function<void(const Veltra::Mosswork::Team::MemberData&)> run) { action = std::move(run); }
    void SetTarget(const Veltra::Mosswork::Team::MemberData& target) { Member = target; }
    /// Bound to its button.
    void Click();

    Veltra::Mosswork::Team::MemberData Member;

private:
    std::function<void(const Veltra::Mosswork::Team::MemberData&)> action;

    DESCRIBE(UIContextMenuAction, (), (Click))
};

/// What a member of a clan may do to another: the entries depend on the player's role and the target's.
class UIContextMenu : public Engine::Component {
public:
    struct Entries {
        bool makeCoLeader = false;
        bool demoteCoLeader = false;
        bool kickOut = false;
        bool viewProfile = true;
    };
    static Entries EntriesFor(ClanRole myRole, ClanRole targetRole);

    void Initialize(TeamPtr team, IMembersDisplay* display);
    void SetTarget(const Veltra::Mosswork::Team::MemberData& member);
    /// Beside the row at `worldPosition`, flipped above it near the bottom of the bounds.
    void SetPosition(Engine::Vector3 worldPosition);
    void Show();
    void Hide();
    /// Reads the clan again and hands its members to the display.
    void UpdateMembers(std::function<void()> done);

    Engine::Notice<> OnActionPerformed;

protected:
    void OnCreate() override;

private:
    void RunOnMember(std::function<void(int code, Reply<bool> finished)> request,
                     const Veltra::Mosswork::Team::MemberData& member);

    Engine::Ref<Engine::Object> bounds;
    Engine::Ref<Engine::Object> arrowUp;
    Engine::Ref<Engine::Object> arrowDown;
    Engine::Ref<Engine::Object> anchorPoint;
    float distanceToReverse = 420;
    Engine::Ref<Engine::Object> upAnchorPoint;
    Engine::Ref<Engine::Object> downAnchorPoint;
    Engine::Ref<UIContextMenuAction> makeCoLeaderAction;
    Engine::Ref<UIContextMenuAction> demoteCoLeaderAction;
    Engine::Ref<UIContextMenuAction> kickOutAction;
    Engine::Ref<UIContextMenuAction> viewProfileAction;
    Engine::Ref<UILoading> uiLoading;
    float showDuration = 0.15f;
    Engine::Ease showEase = Engine::Ease::OutBack;

    TeamPtr team;
    IMembersDisplay* membersDisplay = nullptr;
    std::weak_ptr<const void> displayToken;
    ClanRole myRole = ClanRole::None;

    DESCRIBE(UIContextMenu, (),
             (bounds, arrowUp, arrowDown, anchorPoint, distanceToReverse, upAnchorPoint, downAnchorPoint,
              makeCoLeaderAction, demoteCoLeaderAction, kickOutAction, viewProfileAction, uiLoading, showDuration,
              showEase))
};

/// One clan: its logo, name, description, figures and members, with what the player may do there: join it, or in
/// the player's own clan leave it, and for its leader edit it.
class UIClanInfo : public Engine::Component, public Brackwell::Runtime::IPopUp, public IMembersDisplay {
public:
    static constexpr const char* PATH = "UI/Clan/UIClanInfo";
    /// The same page for the player's own clan, opened from the clan tab.
    static constexpr const char* MY_CLAN_PATH = "UI/Clan/UIClanInfo_MyClan";
    static constexpr const char* LEAVE_POPUP = "UI/UIConfirm_LeaveTeam";

    /// Reads clan `teamCode` and shows it.
    void Setup(int teamCode);
    void Setup(TeamPtr team);
    void UpdateMembers(const std::vector<Veltra::Mosswork::Team::MemberData>& members) override;
    void JoinClan();
    void LeaveClan();
    void EditClan();

    const TeamPtr& Team() const { return team; }

    /// Opens the popup on `team` (a record at hand) or on the clan with `code`.
    static void Open(TeamPtr team);
    static void Open(int code);

protected:
    /// A saved edit of the shown clan shows at once.
    void OnEnable() override;
    void OnDisable() override;

    void Join();
    void ShowActions(bool shown);
    void HideSelf();
    /// A list that has just started learns its window's size in the next layout: rows go in a frame later.
    Engine::Routine LoadRows();

    Engine::Ref<Engine::UI::Label> teamStarsText;
    Engine::Ref<Engine::UI::Label> requiredLevelText;
    Engine::Ref<Engine::UI::Label> capacityText;
    Engine::Ref<Engine::UI::Image> logoImage;
    Engine::Ref<Engine::UI::Label> clanNameText;
    Engine::Ref<Engine::UI::Label> clanDescriptionText;
    Engine::Ref<Info::UIClanTypeDisplay> uiClanTypeDisplay;
    Engine::Ref<Info::UIActivityDisplay> uiActivityDisplay;
    Engine::Ref<UILoading> uiMainLoading;
    Engine::Ref<UILoading> uiActionLoading;
    Engine::Ref<Engine::Object> contentTransform;
    Engine::Ref<Engine::Object> actionGroupTransform;
    Engine::Ref<Scroller::AdvanceScrollView> advanceScrollView;
    Engine::Ref<UIContextMenu> uiContextMenu;
    Engine::Ref<Engine::Object> joinClanActionsTransform;
    Engine::Ref<Engine::Object> memberViewActionsTransform;
    Engine::Ref<Engine::Object> leaderViewActionsTransform;
    TeamPtr team;
    Engine::Subscription edited;
    Engine::RoutineHandle loading;
    Scroller::CellList pendingRows;
    bool rowsPending = false;

    DESCRIBE(UIClanInfo, (),
             (teamStarsText, requiredLevelText, capacityText, logoImage, clanNameText, clanDescriptionText,
              uiClanTypeDisplay, uiActivityDisplay, uiMainLoading, uiActionLoading, contentTransform,
              actionGroupTransform, advanceScrollView, uiContextMenu, joinClanActionsTransform,
              memberViewActionsTransform, leaderViewActionsTransform, JoinClan, LeaveClan, EditClan))
};

/// On the switch question: the clan the player is in and the one it would join.
class UISwitchClan : public Engine::Component {
public:
    static constexpr const char* POPUP = "UIConfirm_SwitchTeam";

    void Setup(std::shared_ptr<const Veltra::Mosswork::Team::TeamData> current, TeamPtr target);
    /// Bound to the question's yes button.
    void Switch();

private:
    Engine::Ref<Engine::UI::Image> currentTeamLogoImage;
    Engine::Ref<Engine::UI::Image> newTeamLogoImage;
    Engine::Ref<Engine::UI::Label> currentTeamNameText;
    Engine::Ref<Engine::UI::Label> newTeamNameText;
    TeamPtr newTeam;

    DESCRIBE(UISwitchClan, (), (currentTeamLogoImage, newTeamLogoImage, currentTeamNameText, newTeamNameText, Switch))
};

/// After a join that the server answered: says that the request waits, or reads and takes the player's new clan;
/// then `done` hears whether the join went through or waits.
void FollowJoin(JoinStatus status, int teamCode, const Engine::Tracked& owner, std::function<void(bool)> done);

void RegisterInfo();

}  // namespace Tavimo::Runtime::Clan
