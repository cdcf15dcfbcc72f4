/*
 * Fills the clan chat's cells from `Message` items and turns taps and typed lines into room and
 * clan service calls. `RowOf` picks a view class by the item's kind, and the row hands its item to
 * that view's `SetData`, which casts the shared data to the kind it shows and writes the widgets
 * that are set. Some views also keep an id from the item they last showed, and notices that come
 * later are checked against it. An answered join request is marked on the shared item itself, so
 * the list leaves it out when it next builds its rows.
 */
#include "social/chat/ChatCells.h"

#include "engine/scene/Time.h"
#include "framework/services/Service.h"
#include "home/profile/ProfileDataManager.h"
#include "home/profile/UIPlayerProfile.h"
#include "net/messages/SdkMessages.h"
#include "session/helpers/Toast.h"
#include "social/chat/LivesHelp.h"
#include "social/chat/RoomMessageHandler.h"
#include "social/chat/RoomService.h"
#include "social/clans/IClanService.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Tavimo::Runtime::Clan::Chat {

using Brackwell::Runtime::Service;

namespace {

void Toast(const std::string& message) {
    Service<IToast>::Impl().DisplayMessage(message);
}

// Null when the item holds another kind or no data; a `SetData` that gets null returns and leaves
// the cell as it was.
template <class T>
const T* KindOf(const Message& item) {
    return dynamic_cast<const T*>(item.MessageData.get());
}

// With 2 helps of 5 the label reads "2/5" and the bar stands at 0.4. A maximum of 0, as unreadable
// content gives, would divide by zero, so the bar is then set to 0.
void ShowProgress(const HelpData& help, Engine::UI::Label* text, UI::SimpleSlider* fill) {
    if (text) {
        text->SetText(fmt::format("{}/{}", help.num_helps, help.max_helps));
    }
    if (fill) {
        fill->SetMinValue(0);
        fill->SetMaxValue(1);
        fill->SetValue(help.max_helps > 0 ? static_cast<float>(help.num_helps) / static_cast<float>(help.max_helps)
                                          : 0);
    }
}

}  // namespace

// Shows at most two units and drops the rest: 3725 seconds give 3725 / 3600 = 1 h and 125 / 60 = 2
// m, so "1 h 2 m ago". A negative span, from a message time ahead of the device's clock, is below
// 5 and reads "now".
std::string MessageTimeDisplay::TextOf(Platform::TimeSpan span) {
    const int64_t seconds = static_cast<int64_t>(std::floor(span.TotalSeconds()));
    if (seconds < 5) {
        return "now";
    }
    if (seconds < 60) {
        return fmt::format("{} s ago", seconds);
    }
    if (seconds < 3600) {
        return fmt::format("{} m {} s ago", seconds / 60, seconds % 60);
    }
    if (seconds < 86400) {
        return fmt::format("{} h {} m ago", seconds / 3600, seconds % 3600 / 60);
    }
    return fmt::format("{} d {} h ago", seconds / 86400, seconds % 86400 / 3600);
}

void MessageTimeDisplay::SetTime(Platform::DateTime time) {
    createdTime = time;
    // Drops what was left of the previous line's wait. The next update in which time has passed
    // goes below zero, shows the text again and starts a full wait.
    timer = 0;
    Show();
}

void MessageTimeDisplay::OnUpdate() {
    timer -= Engine::Time::Delta();
    if (timer < 0) {
        Show();
        timer = REFRESH_SECONDS;
    }
}

void MessageTimeDisplay::Show() {
    if (timeText) {
        timeText->SetText(TextOf(Platform::Clock::Now() - createdTime));
    }
}

void PlayerProfileDisplay::Setup(const PlayerProfile& profile, int userCode) {
    // Kept even without a preview, since `OnClick` needs only the code; a code of 0 opens no card.
    code = userCode;
    if (profilePreview) {
        profilePreview->Setup(profile);
    }
}

void PlayerProfileDisplay::OnClick() {
    if (code != 0) {
        UI::UIPlayerProfile::ShowPlayer(code);
    }
}

void ClanMessageView::SetData(const Message& item) {
    const auto* line = KindOf<ClanChatData>(item);
    if (!line) {
        return;
    }
    if (chatText) {
        chatText->SetText(line->Chat);
    }
    if (messageTimeDisplay) {
        messageTimeDisplay->SetTime(line->CreatedTime);
    }
    if (playerProfileDisplay) {
        playerProfileDisplay->Setup(line->Profile, line->UserId);
    }
}

void ClanSelfMessageView::OnEnable() {
    ProfileDataManager::onMainProfileDataChange.Subscribe(*this, [this] {
        // The player's code is compared at the time of the change, not when the line was set. A
        // hidden cell skips the change and takes the current profile when `SetData` next runs.
        if (userId == PlayerCode() && playerProfileDisplay && GetObject().ActiveInHierarchy()) {
            playerProfileDisplay->Setup(ProfileDataManager::MainPlayerProfile(), userId);
        }
    });
}

void ClanSelfMessageView::SetData(const Message& item) {
    const auto* line = KindOf<ClanSelfChatData>(item);
    if (!line) {
        return;
    }
    userId = line->UserId;
    if (chatText) {
        chatText->SetText(line->Chat);
    }
    if (messageTimeDisplay) {
        messageTimeDisplay->SetTime(line->CreatedTime);
    }
    if (playerProfileDisplay) {
        playerProfileDisplay->Setup(ProfileDataManager::MainPlayerProfile(), userId);
    }
}

void SystemMessageView::SetData(const Message& item) {
    const auto* line = KindOf<SystemMessage>(item);
    if (!line) {
        return;
    }
    if (messageText) {
        messageText->SetText(line->Text);
    }
    // Both backgrounds are switched on every call, since the cell may still show the one its
    // previous item needed.
    if (positiveBackground) {
        positiveBackground->SetActive(line->IsPositive);
    }
    if (negativeBackground) {
        negativeBackground->SetActive(!line->IsPositive);
    }
}

// A reward that comes during another stops that animation first, so two never move the same rect.
// `Play` hides the object when it ends, so it has to be made active again here.
void CoinRewardDisplay::Display(int amount) {
    StopRoutines();
    if (amountText) {
        amountText->SetText(fmt::format("+{}", amount));
    }
    GetObject().SetActive(true);
    StartRoutine(Play());
}

// The fade begins once the coins have appeared. With the default durations the whole run takes
// 0.35 + max(0.8, 0.5) = 1.15 seconds: the fade is over at 0.85, and the object stays active but
// invisible for the rest.
Engine::Routine CoinRewardDisplay::Play() {
    auto* rect = GetObject().GetTransform().As<Engine::UI::RectTransform>();
    const Engine::Vector2 start = rect ? rect->AnchoredPosition() : Engine::Vector2{};
    float time = 0;
    const float total = appearDuration + std::max(hideDelay, fadeDuration);
    while (time < total) {
        // The floor of 0.01 keeps a duration of 0 from dividing by zero. Halfway through, `appear`
        // is 0.5, `eased` is 1 - 0.125 = 0.875 and the scale is 0.8775, so growth is fast at first
        // and slows towards full size.
        const float appear = std::min(1.0f, time / std::max(appearDuration, 0.01f));
        const float eased = 1 - (1 - appear) * (1 - appear) * (1 - appear);
        GetTransform().SetLocalScale({0.02f + 0.98f * eased, 0.02f + 0.98f * eased, 1});
        if (rect) {
            rect->SetAnchoredPosition({start.x, start.y + 100 * std::sin(appear * 1.5707964f)});
        }
        const float fading = std::clamp((time - appearDuration) / std::max(fadeDuration, 0.01f), 0.0f, 1.0f);
        if (canvasGroup) {
            canvasGroup->SetAlpha(1 - fading * fading * fading);
        }
        co_await Engine::NextFrame();
        time += Engine::Time::Delta();
    }
    if (rect) {
        rect->SetAnchoredPosition(start);
    }
    GetObject().SetActive(false);
}

void ClanRequestView::OnCreate() {
    // The notice names a message, so a cell plays the coins only while it is the one showing that
    // request.
    ClanHelpRewards::Granted.Subscribe(*this, [this](int64_t id) {
        if (id == messageId && coinReward && GetObject().ActiveInHierarchy()) {
            coinReward->Display(ClanHelpRewards::COINS);
        }
    });
}

void ClanRequestView::SetData(const Message& item) {
    const auto* request = KindOf<ClanRequestLivesData>(item);
    if (!request) {
        return;
    }
    if (playerProfileDisplay) {
        playerProfileDisplay->Setup(request->Profile, request->UserId);
    }
    ShowProgress(request->Help, progressText.Get(), progressFill.Get());
    messageId = item.MessageId;
    const auto& helpers = request->Help.helper_codes;
    canHelp = std::find(helpers.begin(), helpers.end(), PlayerCode()) == helpers.end();
    if (helpButtonUIEffectManager) {
        helpButtonUIEffectManager->Set(!canHelp);
    }
}

// `canHelp` is as of the last `SetData`. Neither it nor the count changes here; both follow when
// an item with the new `helper_codes` is shown.
void ClanRequestView::Help() {
    if (!canHelp) {
        Toast("You already helped this request");
        return;
    }
    RoomServiceExtensions::ClanHelp(Service<IRoomService>::Impl(), messageId);
}

void ClanSelfRequestView::OnEnable() {
    ProfileDataManager::onMainProfileDataChange.Subscribe(*this, [this] {
        if (userId == PlayerCode() && playerProfileDisplay && GetObject().ActiveInHierarchy()) {
            playerProfileDisplay->Setup(ProfileDataManager::MainPlayerProfile(), userId);
        }
    });
}

void ClanSelfRequestView::SetData(const Message& item) {
    const auto* request = KindOf<ClanSelfRequestLivesData>(item);
    if (!request) {
        return;
    }
    userId = request->UserId;
    if (playerProfileDisplay) {
        playerProfileDisplay->Setup(ProfileDataManager::MainPlayerProfile(), userId);
    }
    ShowProgress(request->Help, progressText.Get(), progressFill.Get());
}

void JoinClanResponseView::SetData(const Message& item) {
    // Shares ownership with the list's item, so setting `Confirmed` through it is seen by `RowOf`.
    // An item of another kind leaves `request` null, and `Answer` then does nothing.
    request = std::dynamic_pointer_cast<JoinClanResponse>(item.MessageData);
    if (request && playerProfileDisplay) {
        playerProfileDisplay->Setup(request->Profile, request->UserId);
    }
}

void JoinClanResponseView::Accept() {
    Answer(true);
}

void JoinClanResponseView::Reject() {
    Answer(false);
}

void JoinClanResponseView::Answer(bool accept) {
    if (!request || request->Confirmed) {
        return;
    }
    // Answered at once: the request leaves every list that shows it on their next refresh.
    request->Confirmed = true;
    // Must come after `Confirmed` is set: the list rebuilds its rows inside this call, and `RowOf`
    // would still return a row for an unconfirmed request.
    JoinRequestAnswered();
    // The answer may come after this cell has shown another item: it only ever toasts.
    static Engine::Tracked answers;
    // A failure toasts the response's message and leaves `Confirmed` true, so the row stays away
    // unless a new item for the same message replaces this one.
    const Reply<const Net::CSSCResponse&> onFinished(answers, [](const Net::CSSCResponse& response) {
        if (!response.success) {
            Toast(response.message);
        }
    });
    IClanService& clans = Service<IClanService>::Impl();
    if (accept) {
        clans.AcceptJoinRequest(request->UserId, request->MessageId, onFinished);
    } else {
        clans.RejectJoinRequest(request->UserId, request->MessageId, onFinished);
    }
}

void ChatButton::OnEndEdit() {
    Engine::UI::InputField* field = inputField.Get();
    if (!field) {
        return;
    }
    const std::string text = field->GetText();
    // An empty text counts as blank too, as `all_of` is true for no characters. The cast is needed
    // because `isspace` is undefined for negative values, which bytes of non-ASCII text can be
    // where `char` is signed.
    const bool blank =
        std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    if (!field->WasDone() || blank) {
        return;
    }
    RoomServiceExtensions::ClanChat(Service<IRoomService>::Impl(), text);
    field->SetText("");
}

std::shared_ptr<Leaderboard::CustomListView::SimpleCell::ICellData> RowOf(const Message& item) {
    // Held as a string so that `==` compares the text of the identifiers and not their addresses.
    const std::string kind = item.Identifier();
    if (kind == ClanChatData::IDENTIFIER) {
        return std::make_shared<ChatRow<ClanMessageView>>(item);
    }
    if (kind == ClanSelfChatData::IDENTIFIER) {
        return std::make_shared<ChatRow<ClanSelfMessageView>>(item);
    }
    if (kind == SystemMessage::IDENTIFIER) {
        return std::make_shared<ChatRow<SystemMessageView>>(item);
    }
    if (kind == ClanRequestLivesData::IDENTIFIER) {
        return std::make_shared<ChatRow<ClanRequestView>>(item);
    }
    if (kind == ClanSelfRequestLivesData::IDENTIFIER) {
        return std::make_shared<ChatRow<ClanSelfRequestView>>(item);
    }
    // Matched by cast, since the row depends on `Confirmed` as well as on the kind. An answered
    // request falls through to null, for which the list adds no row.
    if (const auto* join = KindOf<JoinClanResponse>(item); join && !join->Confirmed) {
        return std::make_shared<ChatRow<JoinClanResponseView>>(item);
    }
    return nullptr;
}

}  // namespace Tavimo::Runtime::Clan::Chat
