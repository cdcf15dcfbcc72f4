#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::UI {
class Button;
class Label;
}  // namespace Engine::UI

/// The badges that say something on the leaderboards wants a look: friend requests waiting (with their count), or a
/// new place in the weekly contest. A condition asks the server, then says whether a badge is wanted and with which
/// text, and keeps that answer in the device's store across runs, shared by every holder of its kind, until something
/// clears it.
namespace Tavimo::Runtime::Leaderboard::NotifyTag {

class INotifyCondition : public Engine::Record {
public:
    virtual bool IsChecked() const = 0;
    virtual void SetIsChecked(bool checked) = 0;
    virtual bool IsNotify() const = 0;
    virtual void SetIsNotify(bool notify) = 0;
    virtual std::string NotifyText() const = 0;
    virtual void SetNotifyText(const std::string& text) = 0;
    /// Ends once the condition has its answer; never, while no answer can come.
    virtual Engine::Routine IECheck() = 0;

    DESCRIBE(INotifyCondition, (), ())
};

/// Keeps the answer under "NotifyCheck_", "NotifyShow_" and "NotifyText_" followed by `TypeName()`.
class BaseNotifyCondition : public INotifyCondition {
public:
    bool IsChecked() const override;
    void SetIsChecked(bool checked) override;
    bool IsNotify() const override;
    void SetIsNotify(bool notify) override;
    std::string NotifyText() const override;
    void SetNotifyText(const std::string& text) override;
    /// The condition's full name, which its keys end in.
    virtual std::string TypeName() const = 0;

protected:
    /// Owns the condition's waits: they end with it.
    Engine::Tracked owner;
    bool isChecking = false;

    DESCRIBE(BaseNotifyCondition, (INotifyCondition), ())
};

/// Wants a badge while friend requests wait; its text is their count.
class FriendNotifyCondition : public BaseNotifyCondition, public std::enable_shared_from_this<FriendNotifyCondition> {
public:
    std::string TypeName() const override { return "Tavimo.Runtime.Leaderboard.NotifyTag.FriendNotifyCondition"; }
    Engine::Routine IECheck() override;

private:
    int requestAmount = 0;

    DESCRIBE(FriendNotifyCondition, (BaseNotifyCondition), ())
};

/// Wants a badge when the player's place in the weekly contest's group has changed, where remote configuration shows
/// it. Without a group there is no place: the condition is then checked at once, and wants none.
class WeeklyContestNotifyCondition : public BaseNotifyCondition {
public:
    std::string TypeName() const override {
        return "Tavimo.Runtime.Leaderboard.NotifyTag.WeeklyContestNotifyCondition";
    }
    Engine::Routine IECheck() override;

private:
    int currentRank = 0;
    Engine::Subscription answer;

    DESCRIBE(WeeklyContestNotifyCondition, (BaseNotifyCondition), ())
};

/// The badge itself.
class NotifyTagEntity : public Engine::Component {
public:
    void SetNotifyText(const std::string& value);
    void Show(bool shown);

private:
    Engine::Ref<Engine::UI::Label> notifyText;

    DESCRIBE(NotifyTagEntity, (), (notifyText))
};

/// Wires the buttons that hide a badge and the ones that check again; shared by both holders.
class NotifyButtons : public Engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void DeActiveNotify() = 0;
    virtual void RefreshNotify() = 0;

    Engine::Ref<NotifyTagEntity> tagEntity;
    std::vector<Engine::Ref<Engine::UI::Button>> deActiveButtons;
    std::vector<Engine::Ref<Engine::UI::Button>> refreshButtons;

private:
    Engine::Subscription clicks;

    DESCRIBE(NotifyButtons, (), (tagEntity, deActiveButtons, refreshButtons))
};

/// One badge fed by conditions in priority order: the first that wants a badge shows it, and the later ones are not
/// asked. It checks once a second after each enabling and at each refresh.
class NotifyTagManager : public NotifyButtons {
protected:
    void OnEnable() override;
    void OnDestroy() override;
    void DeActiveNotify() override;
    void RefreshNotify() override;

private:
    Engine::Routine Check();

    std::vector<std::shared_ptr<INotifyCondition>> notifyConditions;
    Engine::RoutineHandle runningCheck;

    DESCRIBE(NotifyTagManager, (NotifyButtons), (notifyConditions))
};

/// One badge fed by one condition, showing the condition's text or "!".
template <class T>
class BaseNotifyTag : public NotifyButtons {
public:
    void CheckAndShowNotify();
    T& NotifyCondition() { return *condition; }

protected:
    void OnEnable() override;
    void OnDestroy() override { DeActiveNotify(); }
    void DeActiveNotify() override;
    void RefreshNotify() override;

private:
    Engine::Routine StartCheck();

    bool showNotifyText = false;
    std::shared_ptr<T> condition = std::make_shared<T>();

    DESCRIBE(BaseNotifyTag, (NotifyButtons), (showNotifyText))
};

using FriendsNotifyTagBase = BaseNotifyTag<FriendNotifyCondition>;
class FriendsNotifyTag : public FriendsNotifyTagBase {
    DESCRIBE(FriendsNotifyTag, (FriendsNotifyTagBase), ())
};

using WeeklyContestNotifyTagBase = BaseNotifyTag<WeeklyContestNotifyCondition>;
/// Its badge stays hidden on enabling until a refresh or a later check shows it.
class WeeklyContestNotifyTag : public WeeklyContestNotifyTagBase {
protected:
    void OnEnable() override;

    DESCRIBE(WeeklyContestNotifyTag, (WeeklyContestNotifyTagBase), ())
};

}  // namespace Tavimo::Runtime::Leaderboard::NotifyTag
