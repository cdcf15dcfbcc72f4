/*
 * Drives the clan info window, its ranked member list, the menu on a member's row, and the
 * joining, leaving and switching of clans. Setup takes a team record, or fetches one by code,
 * fills the labels, picks the buttons for the player's role and queues the member rows. A row
 * click climbs to ClanMemberRaycastGroup, which aims and opens UIContextMenu; after an action the
 * menu fetches the team again and hands the members back through IMembersDisplay. Joins end in
 * FollowJoin, and a completed join or leave is announced with MyClanUpdatedSignal.
 */
#include "social/clans/ui/UIClanInfo.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "home/profile/ProfilePreview.h"
#include "home/profile/UIPlayerProfile.h"
#include "home/settings/UIHomeSetting.h"
#include "net/data/Database.h"
#include "session/helpers/Toast.h"
#include "social/clans/ClanDataManager.h"
#include "social/clans/ClanSignals.h"
#include "social/clans/ClanToastExtensions.h"
#include "social/clans/IClanService.h"
#include "social/clans/ui/UICreateClan.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tavimo::Runtime::Clan {

using Veltra::Mosswork::Team::MemberData;
using Veltra::Mosswork::Team::TeamData;

namespace {

// These limits count characters as Shortened does, not bytes.
constexpr size_t LONGEST_NAME_SHOWN = 18;
constexpr size_t LONGEST_DESCRIPTION_SHOWN = 160;
constexpr const char* JOIN_FAILED = "Could not join the clan. Try again later";
// The member menu's card: its padding, entries and the gap between the card and the row.
constexpr float MENU_PADDING = 70;
constexpr float MENU_ENTRY = 96;
constexpr float MENU_SPACING = 12;
constexpr float MENU_GAP = 70;
constexpr const char* LEAVE_FAILED = "Could not leave the clan. Try again later";

IClanService& Clans() {
    return Brackwell::Runtime::Service<IClanService>::Impl();
}

IToast& Toasts() {
    return Brackwell::Runtime::Service<IToast>::Impl();
}

void SetText(const Engine::Ref<Engine::UI::Label>& label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

void SetShown(const Engine::Ref<Engine::Object>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

// Members are copied into wrappers, so the result does not depend on the lifetime of `members`.
// More stars come first, then the higher level: with (stars, level) of A (50, 3), B (80, 1) and C
// (50, 7), the order is B, C, A.
std::vector<std::shared_ptr<MemberDataWrapper>> MemberDataWrapper::Ranked(const std::vector<MemberData>& members) {
    std::vector<std::shared_ptr<MemberDataWrapper>> ranked;
    for (const MemberData& member : members) {
        auto wrapper = std::make_shared<MemberDataWrapper>();
        wrapper->Member = member;
        ranked.push_back(std::move(wrapper));
    }
    // A stable sort keeps members with equal stars and level in the order they came in, so they do
    // not swap places between refreshes of the same list.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        if (a->Member.stars != b->Member.stars) {
            return a->Member.stars > b->Member.stars;
        }
        return a->Member.level > b->Member.level;
    });
    for (size_t index = 0; index < ranked.size(); ++index) {
        // Ranks start at 1 and are not shared: two members who tie still get different numbers.
        ranked[index]->rank = static_cast<int>(index) + 1;
    }
    return ranked;
}

namespace Info {

// Exactly one text is visible; any type other than Open counts as closed.
void UIClanTypeDisplay::Setup(ClanType type) {
    SetShown(openText, type == ClanType::Open);
    SetShown(closedText, type != ClanType::Open);
}

// The first item for the activity supplies the picture; without one the picture stays, while the
// label is still set.
void UIActivityDisplay::Setup(ClanActivity activity) {
    for (const Item& item : items) {
        if (item.clanActivity == activity) {
            if (image) {
                image->SetSprite(item.sprite);
            }
            break;
        }
    }
    // The enum value is used directly as the index, so these names must follow the order of
    // ClanActivity, and its values must stay 0 to 2.
    static constexpr const char* NAMES[] = {"Low", "Medium", "High"};
    SetText(label, NAMES[static_cast<int>(activity)]);
}

}  // namespace Info

bool UIMemberItemView::IsMine() const {
    return member.code == MyUserCode();
}

void UIMemberItemView::SetData(MemberDataWrapper& data) {
    // The copy is kept beyond this call: IsMine reads it below, and the group reads it when the
    // row is clicked.
    member = data.Member;
    if (profilePreview) {
        PlayerProfile profile;
        profile.playerName = Shortened(member.name, LONGEST_NAME_SHOWN);
        profile.avatarId = member.avatar_id;
        profile.avatarURL = member.avatar_url;
        profile.frameId = member.frame_id;
        profile.fontId = member.name_style;
        profilePreview->Setup(profile);
    }
    SetText(levelText, std::to_string(member.level));
    SetText(starsText, std::to_string(member.stars));
    SetText(rankText, std::to_string(data.rank));
    if (backgroundImage) {
        backgroundImage->SetSprite(IsMine() ? selfBackground : otherBackground);
    }
    const ClanRole role = GetRole(&member);
    if (roleText) {
        // Plain members have the label hidden, so the "Co-Leader" text that the next line then
        // gives them is never seen.
        roleText->GetObject().SetActive(role == ClanRole::Leader || role == ClanRole::CoLeader);
        roleText->SetText(role == ClanRole::Leader ? "Leader" : "Co-Leader");
    }
}

// The row does not know the menu; it reports to the nearest group above it, and without a group a
// click does nothing.
void UIMemberItemView::OnClick() {
    if (auto* group = GetObject().GetComponentInParent<ClanMemberRaycastGroup>()) {
        group->HandleOnClick(*this);
    }
}

void ClanMemberRaycastGroup::OnStart() {
    if (uiContextMenu) {
        // The menu closes itself when an action runs. Without this reset the group would still
        // take the row as open, and the next click on it would only close a menu that is already
        // hidden.
        uiContextMenu->OnActionPerformed.Subscribe(*this, [this] { currentItem = nullptr; });
    }
}

void ClanMemberRaycastGroup::HandleOnClick(UIMemberItemView& item) {
    if (!uiContextMenu) {
        return;
    }
    // A second click on the same row closes the menu, and so does a click on the player's own row,
    // which never opens one.
    if (currentItem.Get() == &item || item.IsMine()) {
        uiContextMenu->Hide();
        currentItem = nullptr;
        return;
    }
    currentItem = &item;
    // The order matters: SetTarget sizes the card and places the two anchor points, SetPosition
    // reads those points, and only then is the menu shown.
    uiContextMenu->SetTarget(item.Member());
    uiContextMenu->SetPosition(item.GetTransform().Position());
    uiContextMenu->Show();
}

void ClanMemberRaycastGroup::HandleOnMissed() {
    if (uiContextMenu) {
        uiContextMenu->Hide();
    }
    currentItem = nullptr;
}

void UIContextMenuAction::Click() {
    if (action) {
        action(Member);
    }
}

// A leader may promote anyone who is not a co-leader, demote a co-leader and remove either. A
// co-leader may remove plain members only, so on another co-leader just the profile entry is left.
// A viewer without a role in this clan also gets only the profile.
UIContextMenu::Entries UIContextMenu::EntriesFor(ClanRole myRole, ClanRole targetRole) {
    return {.makeCoLeader = myRole == ClanRole::Leader && targetRole != ClanRole::CoLeader,
            .demoteCoLeader = myRole == ClanRole::Leader && targetRole == ClanRole::CoLeader,
            .kickOut = myRole == ClanRole::Leader || (myRole == ClanRole::CoLeader && targetRole == ClanRole::Member),
            .viewProfile = true};
}

void UIContextMenu::OnCreate() {
    // Each entry is paired with the service method it calls. All three share one signature, so one
    // loop can wire them, and a further action of that shape needs only another row here.
    const std::pair<Engine::Ref<UIContextMenuAction>*, void (IClanService::*)(int, Reply<bool>)> requests[] = {
        {&makeCoLeaderAction, &IClanService::MakeCoLeader},
        {&demoteCoLeaderAction, &IClanService::DemoteCoLeader},
        {&kickOutAction, &IClanService::KickOut}};
    for (const auto& [entry, request] : requests) {
        // The method pointer is captured by value because the table ends with this call, while the
        // handler runs on a later click.
        if (*entry) {
            (*entry)->Initialize([this, request](const MemberData& member) {
                RunOnMember([request](int code, Reply<bool> done) { (Clans().*request)(code, std::move(done)); },
                            member);
            });
        }
    }
    if (viewProfileAction) {
        // Opening a profile changes nothing in the clan, so it bypasses RunOnMember and its
        // refetch. It must therefore hide the menu and raise OnActionPerformed itself.
        viewProfileAction->Initialize([this](const MemberData& member) {
            Hide();
            UI::UIPlayerProfile::ShowPlayer(member.code);
            OnActionPerformed();
        });
    }
}

// The menu closes at once and the spinner runs until the members have been fetched again. The
// refetch follows whatever the result was, so the list shows what the service now reports.
void UIContextMenu::RunOnMember(std::function<void(int, Reply<bool>)> request, const MemberData& member) {
    Hide();
    if (uiLoading) {
        uiLoading->Display();
    }
    request(member.code, {*this, [this](bool) {
                              UpdateMembers([this] {
                                  if (uiLoading) {
                                      uiLoading->Hide();
                                  }
                              });
                          }});
    // Raised as soon as the request is sent, not when it is answered, so the group forgets the row
    // while the spinner may still be turning.
    OnActionPerformed();
}

void UIContextMenu::Initialize(TeamPtr shown, IMembersDisplay* display) {
    team = std::move(shown);
    membersDisplay = display;
    // The token lets a late reply tell whether the display still exists. A display that is not
    // Tracked gets an empty weak_ptr, which counts as expired, so it is never updated.
    const auto* tracked = dynamic_cast<const Engine::Tracked*>(display);
    displayToken = tracked ? tracked->Token() : std::weak_ptr<const void>();
    // The role is reset first, since the menu is reused for other clans. If the team is null or
    // the player is not in it, the role stays None and SetTarget offers the profile only.
    myRole = ClanRole::None;
    if (team) {
        for (const MemberData& member : team->member_infos) {
            if (member.code == MyUserCode()) {
                myRole = GetRole(&member);
            }
        }
    }
}

void UIContextMenu::SetTarget(const MemberData& member) {
    const Entries entries = EntriesFor(myRole, GetRole(&member));
    const std::pair<const Engine::Ref<UIContextMenuAction>*, bool> shown[] = {
        {&makeCoLeaderAction, entries.makeCoLeader},
        {&demoteCoLeaderAction, entries.demoteCoLeader},
        {&kickOutAction, entries.kickOut},
        {&viewProfileAction, entries.viewProfile}};
    // Only entries that are both assigned and allowed are counted, as the height below depends on
    // the number visible.
    int count = 0;
    for (const auto& [action, on] : shown) {
        if (*action) {
            (*action)->SetTarget(member);
            (*action)->GetObject().SetActive(on);
            count += on ? 1 : 0;
        }
    }
    // The card fits its entries, and sits that far beside the row.
    const float height = MENU_PADDING + count * MENU_ENTRY + std::max(0, count - 1) * MENU_SPACING;
    // A leader who clicks a plain member sees three entries: 70 + 3 * 96 + 2 * 12 = 382. With one
    // entry the spacing term is 0 and the height is 166. The width is left alone.
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform())) {
        rect->SetSizeDelta({rect->SizeDelta().x, height});
    }
    // The points lie half the card's height plus the gap from the middle: at height 382 that is
    // 191 + 70 = 261, negative for the up point and positive for the down point. They must be
    // placed again for each target, because the height changes with the entries.
    for (const auto& [anchor, side] : {std::pair{upAnchorPoint, -1.0f}, std::pair{downAnchorPoint, 1.0f}}) {
        if (auto* rect = anchor ? dynamic_cast<Engine::UI::RectTransform*>(&anchor->GetTransform()) : nullptr) {
            rect->SetAnchoredPosition({0, side * (height / 2 + MENU_GAP)});
        }
    }
}

void UIContextMenu::SetPosition(Engine::Vector3 worldPosition) {
    bool flipped = false;
    if (bounds) {
        if (auto* area = dynamic_cast<Engine::UI::RectTransform*>(&bounds->GetTransform())) {
            const Engine::Vector3 local = area->InverseTransformPoint(worldPosition);
            // The card flips when the row is closer to the lower edge than `distanceToReverse`.
            // With a lower edge at -800 and a distance of 300, a row at -700 gives -800 >= -1000
            // and flips; a row at 0 gives -800 >= -300 and does not. Without bounds it never
            // flips.
            flipped = area->GetRect().min.y >= local.y - distanceToReverse;
        }
    }
    SetShown(arrowDown, flipped);
    SetShown(arrowUp, !flipped);
    // The menu is first put on the row itself, because the positions of the anchor points are read
    // after this move.
    GetTransform().SetPosition(worldPosition);
    const Engine::Ref<Engine::Object>& anchor = flipped ? downAnchorPoint : upAnchorPoint;
    if (anchorPoint && anchor) {
        // Adding this offset to the chosen point moves the menu so that its `anchorPoint` lands
        // exactly there. If `anchorPoint` is the menu's own position, the offset is zero and the
        // menu goes straight to the chosen point.
        const Engine::Vector3 offset = GetTransform().Position() - anchorPoint->GetTransform().Position();
        GetTransform().SetPosition(anchor->GetTransform().Position() + offset);
    }
}

void UIContextMenu::Show() {
    GetObject().SetActive(true);
    // The scale restarts from zero at every opening, so a menu moved from one row to another grows
    // in again. The link ties the tween to this component.
    GetTransform().SetLocalScale({0, 0, 1});
    Engine::Tweens::Scale(GetTransform(), Engine::Vector3{1, 1, 1}, showDuration).SetEase(showEase).SetLink(*this);
}

void UIContextMenu::Hide() {
    GetObject().SetActive(false);
}

// `done` is called on every path, with no team and with an empty reply too, because RunOnMember
// relies on it to stop the spinner. An empty reply keeps the former team and list.
void UIContextMenu::UpdateMembers(std::function<void()> done) {
    if (!team) {
        done();
        return;
    }
    Clans().Get(team->code, {*this, [this, done](const IClanService::TeamPtr& fresh) {
                                 if (fresh) {
                                     team = fresh;
                                     // The plain pointer may outlive its display, so it is used
                                     // only while the token is alive.
                                     if (membersDisplay && !displayToken.expired()) {
                                         membersDisplay->UpdateMembers(fresh->member_infos);
                                     }
                                 }
                                 done();
                             }});
}

// For callers that already hold the record: it is shown as it is, without a request.
void UIClanInfo::Open(TeamPtr team) {
    // Shown first: its list takes rows only once it has started.
    if (auto* popup = Brackwell::Runtime::PopUp::GetDefault<UIClanInfo>()) {
        Brackwell::Runtime::PopUp::Show(popup->GetObject());
        popup->Setup(std::move(team));
    }
}

// For callers that know only the code: the window opens on its spinner while the record is
// fetched.
void UIClanInfo::Open(int code) {
    if (auto* popup = Brackwell::Runtime::PopUp::GetDefault<UIClanInfo>()) {
        Brackwell::Runtime::PopUp::Show(popup->GetObject());
        popup->Setup(code);
    }
}

void UIClanInfo::Setup(int teamCode) {
    if (uiMainLoading) {
        uiMainLoading->Display();
    }
    // Content and buttons of the clan shown before are hidden, so nobody can act on the old clan
    // while the new one loads.
    SetShown(contentTransform, false);
    SetShown(actionGroupTransform, false);
    Clans().Get(teamCode, {*this, [this](const IClanService::TeamPtr& found) {
                               if (found) {
                                   Setup(found);
                               } else {
                                   // Nothing to show: the close button stays, the spinner goes.
                                   if (uiMainLoading) {
                                       uiMainLoading->Hide();
                                   }
                               }
                           }});
}

// Also runs again on an open window when the clan has been edited. A null record is stored but
// changes nothing on screen; Join and JoinClan then return at once.
void UIClanInfo::Setup(TeamPtr shown) {
    team = std::move(shown);
    if (!team) {
        return;
    }
    // Both spinners are stopped, since either may be running when a record comes in.
    for (const auto& loading : {uiMainLoading, uiActionLoading}) {
        if (loading) {
            loading->Hide();
        }
    }
    SetShown(contentTransform, true);
    SetShown(actionGroupTransform, true);
    // Of the three button groups exactly one is shown: join for outsiders, the leader's for the
    // owner, the member's for the rest of the clan. Leadership is read from `owner_code` here, not
    // from the member list.
    const bool mine = ClanDataManager::HasClan() && ClanDataManager::TeamCode() == team->code;
    const bool leader = mine && team->owner_code == MyUserCode();
    SetShown(joinClanActionsTransform, !mine);
    SetShown(leaderViewActionsTransform, leader);
    SetShown(memberViewActionsTransform, mine && !leader);
    ShowLogo(logoImage.Get(), team->avatar_id);
    SetText(requiredLevelText, std::to_string(team->required_levels));
    SetText(teamStarsText, std::to_string(team->score));
    // Members against places, such as "12/30".
    SetText(capacityText, fmt::format("{0}/{1}", team->num_member, team->max_member));
    SetText(clanNameText, Shortened(team->name, LONGEST_NAME_SHOWN));
    SetText(clanDescriptionText, Shortened(team->description, LONGEST_DESCRIPTION_SHOWN));
    if (uiClanTypeDisplay) {
        uiClanTypeDisplay->Setup(team->open ? ClanType::Open : ClanType::Closed);
    }
    if (uiActivityDisplay) {
        uiActivityDisplay->Setup(ActivityOf(*team));
    }
    if (uiContextMenu) {
        // The menu gets the same record as the window, from which it works out the player's role,
        // and this window as the display to refresh. It is then closed, since its target may
        // belong to the former list.
        uiContextMenu->Initialize(team, this);
        uiContextMenu->Hide();
    }
    UpdateMembers(team->member_infos);
}

void UIClanInfo::UpdateMembers(const std::vector<MemberData>& members) {
    if (!advanceScrollView) {
        return;
    }
    Scroller::CellList rows;
    for (auto& wrapper : MemberDataWrapper::Ranked(members)) {
        rows.push_back(std::move(wrapper));
    }
    // The rows are parked and not loaded directly. While the window is inactive they wait for
    // OnEnable; while it is active a routine loads them in the next frame.
    pendingRows = std::move(rows);
    rowsPending = true;
    if (GetObject().ActiveInHierarchy()) {
        // A load still waiting is dropped first, so two updates in one frame lead to a single load
        // with the later rows.
        loading.Stop();
        loading = StartRoutine(LoadRows());
    }
}

Engine::Routine UIClanInfo::LoadRows() {
    // The frame's wait gives a window that has just been shown time to start its list, which takes
    // no rows before that.
    co_await Engine::NextFrame();
    if (advanceScrollView && rowsPending) {
        rowsPending = false;
        // The exchange leaves `pendingRows` empty, so the window keeps no second list of the rows
        // that it handed over.
        advanceScrollView->LoadData(std::exchange(pendingRows, {}));
    }
}

// Buttons and spinner take turns: with the buttons hidden during a request, the player cannot send
// a second one.
void UIClanInfo::ShowActions(bool shown) {
    if (uiActionLoading) {
        if (shown) {
            uiActionLoading->Hide();
        } else {
            uiActionLoading->Display();
        }
    }
    SetShown(actionGroupTransform, shown);
}

void UIClanInfo::HideSelf() {
    Brackwell::Runtime::PopUp::Hide(GetObject());
}

// Level and free places are checked before any question or request, each with its own message. A
// level equal to the required one passes; a clan at 30 of 30 is full.
void UIClanInfo::JoinClan() {
    if (!team) {
        return;
    }
    if (Database::Level() < team->required_levels) {
        ClanToastExtensions::NotifyNotEnoughLevel(Toasts());
        return;
    }
    if (team->num_member >= team->max_member) {
        ClanToastExtensions::NotifyTeamFull(Toasts());
        return;
    }
    // A player in another clan is asked first. The return lies outside the popup check, so without
    // the popup nothing is joined unasked.
    if (ClanDataManager::HasClan() && ClanDataManager::TeamCode() != team->code) {
        if (auto* confirm = Brackwell::Runtime::PopUp::Get<UIConfirm>(UISwitchClan::POPUP)) {
            if (auto* view = confirm->GetObject().GetComponentInChildren<UISwitchClan>(true)) {
                view->Setup(ClanDataManager::TeamData(), team);
            }
            // The action runs later, when this window may be gone, so it holds a Ref and tests it
            // instead of capturing `this`.
            confirm->SetConfirmedAction([self = Engine::Ref<UIClanInfo>(this)] {
                if (self) {
                    self->Join();
                }
            });
            Brackwell::Runtime::PopUp::Show(confirm->GetObject());
        }
        return;
    }
    Join();
}

// Shared by the info window and the switch popup. `done` gets true for a pending approval as well
// as for a completed join, so the caller closes in both cases. Every status has to reach `done`:
// one without a case here would leave Join's buttons hidden and its spinner running.
void FollowJoin(JoinStatus status, int teamCode, const Engine::Tracked& owner, std::function<void(bool)> done) {
    switch (status) {
    case JoinStatus::WaitForAccepting:
        ClanToastExtensions::NotifyWaitForApproval(Toasts());
        Engine::Signals::Broadcast(ClanWaitForApproval{.TeamCode = teamCode});
        done(true);
        return;
    case JoinStatus::Joined:
        // The join reply carries only a status, so the player's clan is fetched for the signal.
        // The signal goes out before `done`, so its listeners are told before the caller closes
        // its popup.
        Clans().Get(0, {owner, [done](const IClanService::TeamPtr& mine) {
                            Engine::Signals::Broadcast(MyClanUpdatedSignal(mine));
                            done(true);
                        }});
        return;
    case JoinStatus::Failed:
        Toasts().DisplayMessage(JOIN_FAILED);
        done(false);
        return;
    }
}

void UIClanInfo::Join() {
    // Tested again because this may run from the confirm popup, some time after JoinClan made its
    // own test.
    if (!team) {
        return;
    }
    ShowActions(false);
    // The code is copied because `team` may be replaced by another Setup before the reply comes;
    // the signal must name the clan that was asked for.
    const int code = team->code;
    Clans().JoinClan(code, {*this, [this, code](JoinStatus status) {
                                FollowJoin(status, code, *this, [this](bool joined) {
                                    ShowActions(true);
                                    if (joined) {
                                        HideSelf();
                                    }
                                });
                            }});
}

void UIClanInfo::LeaveClan() {
    auto* confirm = Brackwell::Runtime::PopUp::Get<UIConfirm>(LEAVE_POPUP);
    if (!confirm) {
        return;
    }
    // Nothing is sent until the player confirms. As with joining, the window may be gone by then,
    // hence the Ref.
    confirm->SetConfirmedAction([self = Engine::Ref<UIClanInfo>(this)] {
        if (!self) {
            return;
        }
        self->ShowActions(false);
        Clans().LeaveClan({*self, [self](LeaveStatus status) {
                               // The buttons come back whatever the answer, so a failed attempt
                               // can be repeated from the same window.
                               self->ShowActions(true);
                               if (status == LeaveStatus::Success) {
                                   self->HideSelf();
                                   // A null team tells the listeners that the player has no clan;
                                   // UIClan then changes to its no-clan view.
                                   Engine::Signals::Broadcast(MyClanUpdatedSignal(nullptr));
                               } else {
                                   Toasts().DisplayMessage(LEAVE_FAILED);
                               }
                           }});
    });
    Brackwell::Runtime::PopUp::Show(confirm->GetObject());
}

// The edit popup gets the record on display. This window picks up the changes through the
// TeamInfoEdited subscription made in OnEnable.
void UIClanInfo::EditClan() {
    if (auto* edit = Brackwell::Runtime::PopUp::GetDefault<Edit::UIEditClan>()) {
        Brackwell::Runtime::PopUp::Show(edit->GetObject());
        edit->Setup(team);
    }
}

void UIClanInfo::OnEnable() {
    // Rows that came in while the window was inactive are loaded now; UpdateMembers had only
    // parked them.
    if (rowsPending) {
        loading = StartRoutine(LoadRows());
    }
    edited = Engine::Signals::Subscribe<Signals::TeamInfoEdited>(*this, [this](const Signals::TeamInfoEdited& signal) {
        // The signal may concern another clan than the one on display, so the codes are compared.
        if (signal.TeamInfo && team && signal.TeamInfo->code == team->code) {
            // The window gets a copy of its own, so it does not share the record that the signal
            // carries to other listeners.
            Setup(std::make_shared<TeamData>(*signal.TeamInfo));
        }
    });
}

// Pairs with the subscription in OnEnable: edits made while the window is disabled do not reach
// it.
void UIClanInfo::OnDisable() {
    edited.Unsubscribe();
}

// Either side may be null, and its name and logo then stay as they were. Only the target is kept,
// because Switch needs it later.
void UISwitchClan::Setup(std::shared_ptr<const TeamData> current, TeamPtr target) {
    newTeam = std::move(target);
    if (current) {
        ShowLogo(currentTeamLogoImage.Get(), current->avatar_id);
        SetText(currentTeamNameText, Shortened(current->name, LONGEST_NAME_SHOWN));
    }
    if (newTeam) {
        ShowLogo(newTeamLogoImage.Get(), newTeam->avatar_id);
        SetText(newTeamNameText, Shortened(newTeam->name, LONGEST_NAME_SHOWN));
    }
}

void UISwitchClan::Switch() {
    if (!newTeam) {
        return;
    }
    // The level is tested here as well, so this button does not rely on the caller having done it.
    if (Database::Level() < newTeam->required_levels) {
        Toasts().DisplayMessage("Your level is not enough \n to join this team");
        return;
    }
    const int code = newTeam->code;
    Clans().JoinClan(code, {*this, [this, code](JoinStatus status) {
                                FollowJoin(status, code, *this, [this](bool done) {
                                    // After a failure the popup stays open, with FollowJoin's
                                    // message, and the player can try again or close it.
                                    if (done) {
                                        // This view sits inside the confirm popup, so the object
                                        // to hide is the UIConfirm above it and not its own.
                                        if (auto* confirm = GetObject().GetComponentInParent<UIConfirm>()) {
                                            Brackwell::Runtime::PopUp::Hide(confirm->GetObject());
                                        }
                                    }
                                });
                            }});
}

void RegisterInfo() {
    using Engine::Types;
    // This type is registered with its namespaces in the name, while the others use the bare class
    // name.
    Types::Component<Info::UIClanTypeDisplay>("Tavimo.Runtime.Clan.Info.UIClanTypeDisplay");
    Types::Component<Info::UIActivityDisplay>("UIActivityDisplay");
    Types::Component<UIMemberItemView>("UIMemberItemView");
    Types::Component<ClanMemberRaycastGroup>("ClanMemberRaycastGroup");
    Types::Component<UIContextMenuAction>("UIContextMenuAction");
    Types::Component<UIContextMenu>("UIContextMenu");
    Types::Component<UIClanInfo>("UIClanInfo");
    Types::Component<UISwitchClan>("UISwitchClan");
}

}  // namespace Tavimo::Runtime::Clan
