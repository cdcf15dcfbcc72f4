/*
 * Keeps the list of lives a player can collect and carries out collecting one. The list is
 * requested once a session is active and again after a pause; the answer replaces the manager's
 * copy and is broadcast, and the popup and the count badge redraw from it. Taking a row sends a
 * request, and only a successful answer adds the life, removes the row and closes the popup when
 * none is left. Rows and views may be gone before that answer, so its callbacks work with weak
 * handles and copies.
 */
#include "rewards/freelives/FreeLives.h"

#include "engine/routines/Routine.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "net/connection/NetMonobehavior.h"
#include "net/messages/MessageRegistry.h"
#include "net/messages/SdkMessages.h"
#include "net/session/VFuture.h"
#include "rewards/hearts/IHeartSystem.h"
#include "session/helpers/Toast.h"
#include "social/clans/ClanToastExtensions.h"

namespace Veltra::Mosswork::Team {

void SCFreeLivesData::OnData() {
    HeartSystem::FreeLivesDataManager::UpdateData(data);
}

}  // namespace Veltra::Mosswork::Team

namespace HeartSystem {

using Brackwell::Runtime::Service;
using Veltra::Mosswork::Team::CSFreeLivesData;
using Veltra::Mosswork::Team::CSGetFreeLive;

namespace {

// Rows are matched by value, because the list may have been replaced since the row was copied.
bool SameRow(const FreeLiveRowData& a, const FreeLiveRowData& b) {
    return a.player_code == b.player_code && a.player_name == b.player_name && a.name_style == b.name_style;
}

/// Owns the waits of requests that outlive the row that sent them.
Engine::Tracked& Waits() {
    static Engine::Tracked owner;
    return owner;
}

void Unblock(const Engine::Ref<Engine::UI::CanvasGroup>& group) {
    if (Engine::UI::CanvasGroup* shown = group.Get()) {
        shown->SetInteractable(true);
    }
}

}  // namespace

void FreeLivesDataManager::UpdateData(std::vector<FreeLiveRowData> newData) {
    // Stored before the broadcast, so a listener that reads the manager's data sees the new list.
    data = std::move(newData);
    Engine::Signals::Broadcast(FreeLivesDataSignal{.Data = data});
}

void FreeLivesDataManager::Remove(const FreeLiveRowData& row) {
    const auto found =
        std::find_if(data.begin(), data.end(), [&](const FreeLiveRowData& one) { return SameRow(one, row); });
    // A newer list may no longer hold the row; then nothing has changed and no signal goes out. Of
    // several equal rows just the first is removed.
    if (found == data.end()) {
        return;
    }
    data.erase(found);
    Engine::Signals::Broadcast(FreeLivesDataSignal{.Data = data});
}

void FreeLivesDataUpdater::OnEnable() {
    // The lambda captures nothing: its closure is a temporary that dies with this statement, while
    // the routine may stay suspended until a session is active.
    StartRoutine([]() -> Engine::Routine {
        co_await Engine::Until([] { return Net::NetMonobehavior::SessionActive(); });
        CSFreeLivesData().Send();
    }());
}

void FreeLivesDataUpdater::OnPause(bool paused) {
    if (!paused) {
        CSFreeLivesData().Send();
    }
}

void FreeLivesItemData::Setup(FreeLivesItemView* view) {
    if (view) {
        // `shared_from_this` needs the item to be owned by a `shared_ptr`, as `UIFreeLives::Show`
        // makes it.
        view->SetData(shared_from_this());
    }
}

void FreeLivesItemView::SetData(std::shared_ptr<FreeLivesItemData> item) {
    itemData = std::move(item);
    helperCode = itemData->RowData.player_code;
    if (nameProfile) {
        PlayerProfile profile;
        profile.playerName = itemData->RowData.player_name;
        profile.fontId = itemData->RowData.name_style;
        nameProfile->Show(profile);
    }
    if (canvasGroup) {
        // Taken from the item, so a view given a row whose request is pending comes up blocked.
        canvasGroup->SetInteractable(itemData->CurrentState != FreeLivesItemData::State::Requesting);
    }
}

void FreeLivesItemView::Add() {
    if (itemData) {
        Take(itemData, canvasGroup.Get());
    }
}

// A row goes from `None` to `Requesting`, then to `Requested` on success or back to `None` on
// refusal; a tap in any state but `None` is ignored.
void FreeLivesItemView::Take(const std::shared_ptr<FreeLivesItemData>& item, Engine::UI::CanvasGroup* group) {
    using State = FreeLivesItemData::State;
    if (item->CurrentState != State::None) {
        return;
    }
    IHeartSystem& hearts = Service<IHeartSystem>::Impl();
    // Checked before anything is sent, so with no room for a life the row stays in the list.
    if (hearts.IsInfHeart() || hearts.IsMaxHeart()) {
        Tavimo::Runtime::Clan::ClanToastExtensions::NotifyHeartFull(Service<Tavimo::Runtime::IToast>::Impl());
        return;
    }
    const Engine::Ref<Engine::UI::CanvasGroup> blocked(group);
    if (group) {
        group->SetInteractable(false);
    }
    item->CurrentState = State::Requesting;
    const std::weak_ptr<FreeLivesItemData> weak = item;
    // Shared by three endings: no session, a failed answer and the time-out. The state check keeps
    // the time-out from reopening a row already taken.
    const auto refused = [weak, blocked] {
        Unblock(blocked);
        if (auto row = weak.lock(); row && row->CurrentState == State::Requesting) {
            row->CurrentState = State::None;
        }
    };
    if (!Net::NetMonobehavior::SessionActive()) {
        // Nothing can answer: the row is free again at once.
        refused();
        return;
    }
    const std::shared_ptr<Net::VFuture> future = CSGetFreeLive(item->RowData.player_code).Send(Net::VFuture::PROCESSED);
    // Copied, as the item may be gone when the answer comes and `Remove` still needs its values.
    const FreeLiveRowData row = item->RowData;
    future->AddActionOnResponse(Waits(), [weak, blocked, refused, row](const Net::CSSCResponse& response) {
        if (!response.success) {
            refused();
            return;
        }
        // Also after the time-out: the server gave the life, so the player gets it.
        Unblock(blocked);
        if (auto taken = weak.lock()) {
            taken->CurrentState = State::Requested;
        }
        IHeartSystem& hearts = Service<IHeartSystem>::Impl();
        hearts.RecoveryHeart(1);
        hearts.OnUpdateData();
        FreeLivesDataManager::Remove(row);
        if (FreeLivesDataManager::Data().empty()) {
            if (auto* popup = Brackwell::Runtime::PopUp::GetDefault<UIFreeLives>();
                popup && popup->GetObject().ActiveSelf()) {
                Brackwell::Runtime::PopUp::Hide(popup->GetObject());
            }
        }
    });
    // The time-out only gives the row back; the request is not cancelled and its answer still
    // counts.
    Engine::Tweens::Delay(ANSWER_SECONDS).SetLink(Waits()).OnComplete(refused);
}

void UIFreeLives::OnCreate() {
    // Signals are skipped while the popup is hidden or not yet started; `OnEnable` or `OnStart`
    // draws the current list later.
    Engine::Signals::Subscribe<FreeLivesDataSignal>(*this, [this](const FreeLivesDataSignal& signal) {
        if (started && GetObject().ActiveInHierarchy()) {
            Show(signal.Data);
        }
    });
}

void UIFreeLives::OnStart() {
    started = true;
    Show(FreeLivesDataManager::Data());
}

void UIFreeLives::OnEnable() {
    // The list's rows are set up with the popup's children, after the popup's own first enable.
    if (started) {
        Show(FreeLivesDataManager::Data());
    }
}

void UIFreeLives::Show(const std::vector<FreeLiveRowData>& rows) {
    if (totalLivesText) {
        totalLivesText->SetText(std::to_string(rows.size()));
    }
    if (advanceScrollView) {
        advanceScrollView->data.clear();
        // Items are made anew on each redraw, so one with a pending request may be dropped here;
        // `Take` holds it weakly.
        for (const FreeLiveRowData& row : rows) {
            advanceScrollView->data.push_back(std::make_shared<FreeLivesItemData>(row));
        }
        advanceScrollView->Initialize();
    }
}

void FreeLivesCountDisplay::OnCreate() {
    Engine::Signals::Subscribe<FreeLivesDataSignal>(
        *this, [this](const FreeLivesDataSignal& signal) { Show(signal.Data.size()); });
    // The list may have arrived before this display existed, so it is drawn once without waiting
    // for a signal.
    Show(FreeLivesDataManager::Data().size());
}

void FreeLivesCountDisplay::Show(size_t count) {
    if (badge) {
        badge->SetActive(count > 0);
    }
    if (countText) {
        countText->SetText(std::to_string(count));
    }
}

void RegisterFreeLives() {
    Engine::Types::Component<FreeLivesDataUpdater>("FreeLivesDataUpdater");
    Engine::Types::Component<FreeLivesItemView>("FreeLivesItemView");
    Engine::Types::Component<UIFreeLives>("UIFreeLives");
    Engine::Types::Component<FreeLivesCountDisplay>("FreeLivesCountDisplay");
    Net::Register<Veltra::Mosswork::Team::SCFreeLivesData>();
}

}  // namespace HeartSystem
