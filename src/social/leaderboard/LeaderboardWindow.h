#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "framework/popups/IPopUp.h"
#include "social/leaderboard/LeaderboardConfig.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Button;
class Image;
class Label;
}  // namespace Engine::UI
namespace Tavimo::Runtime::UI {
class UIEffectManager;
}

/// The leaderboard window's tab bar: each tab owns one board, built from its template the first time the tab is shown
/// and kept, switched on and off, for as long as the window lives. A tab whose template the game does not hold
/// changes only its look; the weekly contest and the friends boards come in that way.
namespace Tavimo::Runtime::Leaderboard::CustomTab {

class TabButton : public Engine::Component {
public:
    /// Selects the tab: its look, then its board under `tabHolder`, built on first use and switched on.
    virtual void ShowBoard(Engine::Transform& tabHolder);
    /// Unselects the tab and switches its board off.
    virtual void HideBoard();
    virtual void UpdateButton(bool selected);

    /// The action of a click, replacing any before; the tab bar gives it.
    void RegisterButtonListener(std::function<void(TabButton&)> action) { buttonClickAction = std::move(action); }
    void UnRegisterButtonListener() { buttonClickAction = nullptr; }
    /// Bound to its button.
    void Click();

    Engine::UI::Button* Button() const { return button.Get(); }
    /// The board, once built.
    Engine::Object* BoardCache() const { return boardCache.Get(); }

private:
    /// The board's template; empty, or one the game lacks, leaves the tab without a board.
    std::string board;
    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<Engine::UI::Image> layer1Image;
    Engine::Ref<Engine::UI::Image> layer2Image;
    std::string selectedLayer1;
    std::string selectedLayer2;
    std::string unSelectedLayer1;
    std::string unSelectedLayer2;
    Engine::Ref<Engine::UI::Label> label;
    Engine::Color selectedTextColor = Engine::Color::Hex(0xFFFFFF);
    Engine::Color unSelectedTextColor = Engine::Color::Hex(0xDCE6FF);
    Engine::Ref<Engine::Object> boardCache;
    std::function<void(TabButton&)> buttonClickAction;

    DESCRIBE(TabButton, (),
             (board, button, layer1Image, layer2Image, selectedLayer1, selectedLayer2, unSelectedLayer1,
              unSelectedLayer2, label, selectedTextColor, unSelectedTextColor, Click))
};

/// Runs after ordinary components, so that its tabs are set up when it opens the first.
class TabManager : public Engine::Component {
public:
    static constexpr int EXECUTION_ORDER = 100;

    /// Shows the clicked tab's board, hides the others', and ignores every tab's clicks for `clickDelay` seconds.
    void ClickTab(TabButton& clickTab);
    void ClickFirstTab();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine HoldClicks();

    Engine::Ref<Engine::Transform> tabHolder;
    std::vector<Engine::Ref<TabButton>> tabButtons;
    bool autoClickFirstTab = true;
    float clickDelay = 1;

    DESCRIBE(TabManager, (), (tabHolder, tabButtons, autoClickFirstTab, clickDelay))
};

/// Whether remote configuration lets a tab open; read at every call.
class ILeaderboardTabEnabled : public Engine::Record {
public:
    virtual bool EnableThisTab() const = 0;

    DESCRIBE(ILeaderboardTabEnabled, (), ())
};

/// The gate of one configuration switch.
template <bool LeaderboardConfig::*Key>
class ConfigTabGate : public ILeaderboardTabEnabled {
public:
    bool EnableThisTab() const override { return (*LeaderboardConfig::Get()).*Key; }

    DESCRIBE(ConfigTabGate, (ILeaderboardTabEnabled), ())
};

using PlayersTabEnabled = ConfigTabGate<&LeaderboardConfig::enablePlayers>;
using WeeklyContestTabEnabled = ConfigTabGate<&LeaderboardConfig::enableWeeklyContest>;
using FriendsTabEnabled = ConfigTabGate<&LeaderboardConfig::enableFriends>;
using ClansTabEnabled = ConfigTabGate<&LeaderboardConfig::enableClans>;
using LocalRankTabEnabled = ConfigTabGate<&LeaderboardConfig::enableLocalRank>;

/// A tab that its gate has closed cannot be tapped and is greyed. The window still opens its first tab, whatever
/// that tab's gate says.
class EnableLeaderboardTab : public Engine::Component {
protected:
    void OnCreate() override { Apply(false); }
    void OnEnable() override { Apply(true); }

private:
    void Apply(bool look);

    Engine::Ref<Engine::UI::Button> tabButton;
    Engine::Ref<UI::UIEffectManager> effectManager;
    std::shared_ptr<ILeaderboardTabEnabled> tabStatus;

    DESCRIBE(EnableLeaderboardTab, (), (tabButton, effectManager, tabStatus))
};

}  // namespace Tavimo::Runtime::Leaderboard::CustomTab

namespace Tavimo::Runtime::UI {

/// The leaderboard window, the rank tab's screen. Opening it ends the pointing hand that leads to it; closing it hides
/// every board, so that it opens on its first tab again.
class LeaderboardPopUp : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UI/Leaderboard/Leaderboard";

    /// Bound to the info button.
    void ShowInfo();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Engine::Ref<Leaderboard::CustomTab::TabButton>> tabButtons;

    DESCRIBE(LeaderboardPopUp, (), (tabButtons, ShowInfo))
};

}  // namespace Tavimo::Runtime::UI
