#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/signals/Notice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "framework/lists/SimpleListView.h"
#include "framework/widgets/SimpleSlider.h"
#include "framework/widgets/UIEffectManager.h"
#include "home/profile/ProfilePreview.h"
#include "platform/Time.h"
#include "social/chat/ChatMessage.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tavimo::Runtime::Clan::Chat {

/// "now", "12 s ago", "3 m 5 s ago", "2 h 4 m ago" or "1 d 3 h ago" since a chat line was made; shown again every
/// 10 seconds.
class MessageTimeDisplay : public Engine::Component {
public:
    static constexpr float REFRESH_SECONDS = 10;

    static std::string TextOf(Platform::TimeSpan span);
    void SetTime(Platform::DateTime time);

protected:
    void OnUpdate() override;

private:
    void Show();

    Engine::Ref<Engine::UI::Label> timeText;
    Platform::DateTime createdTime;
    float timer = 0;

    DESCRIBE(MessageTimeDisplay, (), (timeText))
};

/// A sender's picture and name; a tap opens that player's card.
class PlayerProfileDisplay : public Engine::Component {
public:
    void Setup(const PlayerProfile& profile, int userCode);
    void OnClick();
    int Code() const { return code; }

private:
    Engine::Ref<UI::ProfilePresent::ProfilePreview> profilePreview;
    int code = 0;

    DESCRIBE(PlayerProfileDisplay, (), (profilePreview, OnClick))
};

/// A cell of the chat, for the items of one kind.
class MessageCellView : public Engine::Component, public Leaderboard::CustomListView::SimpleCell::ICellView {
public:
    virtual void SetData(const Message& item) = 0;
};

/// Another member's chat line.
class ClanMessageView : public MessageCellView {
public:
    void SetData(const Message& item) override;

private:
    Engine::Ref<PlayerProfileDisplay> playerProfileDisplay;
    Engine::Ref<Engine::UI::Label> chatText;
    Engine::Ref<MessageTimeDisplay> messageTimeDisplay;

    DESCRIBE(ClanMessageView, (), (playerProfileDisplay, chatText, messageTimeDisplay))
};

/// The player's own line, with the player's current profile, which it follows while shown.
class ClanSelfMessageView : public MessageCellView {
public:
    void SetData(const Message& item) override;
    void OnEnable() override;

private:
    Engine::Ref<PlayerProfileDisplay> playerProfileDisplay;
    Engine::Ref<Engine::UI::Label> chatText;
    Engine::Ref<MessageTimeDisplay> messageTimeDisplay;
    int userId = 0;

    DESCRIBE(ClanSelfMessageView, (), (playerProfileDisplay, chatText, messageTimeDisplay))
};

/// A line from the clan itself: someone joined, say (positive), or left (negative).
class SystemMessageView : public MessageCellView {
public:
    void SetData(const Message& item) override;

private:
    Engine::Ref<Engine::UI::Label> messageText;
    Engine::Ref<Engine::Object> positiveBackground;
    Engine::Ref<Engine::Object> negativeBackground;

    DESCRIBE(SystemMessageView, (), (messageText, positiveBackground, negativeBackground))
};

/// The coins a help brought, rising from the help button and fading.
class CoinRewardDisplay : public Engine::Component {
public:
    void Display(int amount);

private:
    Engine::Routine Play();

    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::UI::Label> amountText;
    float appearDuration = 0.35f;
    float hideDelay = 0.8f;
    float fadeDuration = 0.5f;

    DESCRIBE(CoinRewardDisplay, (), (canvasGroup, amountText, appearDuration, hideDelay, fadeDuration))
};

/// Another member's lives request: how many helped, and the help button, greyed once the player has helped. The
/// coins of a help are granted by `ClanHelpRewards`; this cell only shows them.
class ClanRequestView : public MessageCellView {
public:
    void SetData(const Message& item) override;
    void Help();
    void OnCreate() override;

private:
    Engine::Ref<PlayerProfileDisplay> playerProfileDisplay;
    Engine::Ref<Engine::UI::Label> progressText;
    Engine::Ref<UI::SimpleSlider> progressFill;
    Engine::Ref<CoinRewardDisplay> coinReward;
    Engine::Ref<UI::UIEffectManager> helpButtonUIEffectManager;
    int64_t messageId = 0;
    bool canHelp = false;

    DESCRIBE(ClanRequestView, (),
             (playerProfileDisplay, progressText, progressFill, coinReward, helpButtonUIEffectManager, Help))
};

/// The player's own lives request and how many helped so far.
class ClanSelfRequestView : public MessageCellView {
public:
    void SetData(const Message& item) override;
    void OnEnable() override;

private:
    Engine::Ref<PlayerProfileDisplay> playerProfileDisplay;
    Engine::Ref<Engine::UI::Label> progressText;
    Engine::Ref<UI::SimpleSlider> progressFill;
    int userId = 0;

    DESCRIBE(ClanSelfRequestView, (), (playerProfileDisplay, progressText, progressFill))
};

/// A player who asks to join, with accept and reject; an answered request leaves the chat at once.
class JoinClanResponseView : public MessageCellView {
public:
    void SetData(const Message& item) override;
    void Accept();
    void Reject();

private:
    void Answer(bool accept);

    Engine::Ref<PlayerProfileDisplay> playerProfileDisplay;
    std::shared_ptr<JoinClanResponse> request;

    DESCRIBE(JoinClanResponseView, (), (playerProfileDisplay, Accept, Reject))
};

/// The chat's keyboard line: a line closed with the done key and not blank is posted as typed; a cancelled or blank
/// one posts nothing. Bound to the input field's end of editing.
class ChatButton : public Engine::Component {
public:
    void OnEndEdit();

private:
    Engine::Ref<Engine::UI::InputField> inputField;

    DESCRIBE(ChatButton, (), (inputField, OnEndEdit))
};

/// A join request was answered on this device: the chat lists show it no more.
inline Engine::Notice<> JoinRequestAnswered;

/// The row of an item, shown by views of class `T`.
template <class T>
class ChatRow : public Leaderboard::CustomListView::SimpleCellData<T> {
public:
    explicit ChatRow(Message item) : item(std::move(item)) {}

protected:
    void Setup(T* view) override {
        if (view) {
            view->SetData(item);
        }
    }

private:
    Message item;
};

/// The row for `item`, by its kind; none for a join request that has been answered, which takes no room.
std::shared_ptr<Leaderboard::CustomListView::SimpleCell::ICellData> RowOf(const Message& item);

}  // namespace Tavimo::Runtime::Clan::Chat
