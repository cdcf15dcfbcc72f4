/*
 * Runs the leaderboard window's tabs. When enabled, the tab bar hands every tab a listener, so a
 * click travels from the button through `TabButton::Click` to `TabManager::ClickTab`, which shows
 * one board, hides the rest and then holds further clicks for a while. Separately,
 * `EnableLeaderboardTab` closes tabs by configuration, and the popup records that the player has
 * arrived and hides the boards when it closes.
 */
#include "social/leaderboard/LeaderboardWindow.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/popups/PopUp.h"
#include "framework/widgets/UIEffectManager.h"
#include "net/data/Database.h"
#include "social/leaderboard/InfoPopUpTemplate.h"

namespace Tavimo::Runtime::Leaderboard::CustomTab {

void TabButton::Click() {
    if (buttonClickAction) {
        buttonClickAction(*this);
    }
}

void TabButton::UpdateButton(bool selected) {
    if (layer1Image) {
        layer1Image->SetSprite(selected ? selectedLayer1 : unSelectedLayer1);
    }
    if (layer2Image) {
        layer2Image->SetSprite(selected ? selectedLayer2 : unSelectedLayer2);
    }
    if (label) {
        label->SetColor(selected ? selectedTextColor : unSelectedTextColor);
    }
}

void TabButton::ShowBoard(Engine::Transform& tabHolder) {
    UpdateButton(true);
    if (!boardCache) {
        if (board.empty() || !Engine::Assets::Find(board, Engine::Assets::Kind::Template)) {
            return;
        }
        boardCache = &Engine::Templates::Instantiate(board, &tabHolder.GetObject());
    }
    if (!boardCache->ActiveSelf()) {
        boardCache->SetActive(true);
    }
}

void TabButton::HideBoard() {
    UpdateButton(false);
    if (boardCache) {
        boardCache->SetActive(false);
    }
}

void TabManager::OnEnable() {
    for (const auto& tab : tabButtons) {
        if (tab) {
            // Given anew at each enabling, since `OnDisable` takes it back. The action holds a
            // bare `this`, so it must not outlive this object.
            tab->RegisterButtonListener([this](TabButton& clicked) { ClickTab(clicked); });
        }
    }
    if (autoClickFirstTab && !tabButtons.empty()) {
        ClickFirstTab();
    }
}

void TabManager::OnDisable() {
    for (const auto& tab : tabButtons) {
        if (tab) {
            tab->UnRegisterButtonListener();
            // The hold on clicks ends with this object's routines.
            if (auto* button = tab->Button()) {
                button->SetEnabled(true);
            }
        }
    }
}

void TabManager::ClickFirstTab() {
    // A missing first tab opens nothing; the choice does not move on to the second.
    if (!tabButtons.empty() && tabButtons.front()) {
        ClickTab(*tabButtons.front());
    }
}

// Without a holder nothing changes, not even the tabs' looks. Clicking the tab that is already
// open keeps its board on and starts the hold again.
void TabManager::ClickTab(TabButton& clickTab) {
    if (!tabHolder) {
        return;
    }
    for (const auto& tab : tabButtons) {
        if (!tab) {
            continue;
        }
        if (tab.Get() == &clickTab) {
            tab->ShowBoard(*tabHolder);
        } else {
            tab->HideBoard();
        }
    }
    StartRoutine(HoldClicks());
}

// The hold uses the button's enabled switch, while `EnableLeaderboardTab` uses its interactable
// one, so the end of the hold does not reopen a tab that its gate has closed.
Engine::Routine TabManager::HoldClicks() {
    for (const auto& tab : tabButtons) {
        if (auto* button = tab ? tab->Button() : nullptr) {
            button->SetEnabled(false);
        }
    }
    co_await Engine::Seconds(clickDelay);
    for (const auto& tab : tabButtons) {
        if (auto* button = tab ? tab->Button() : nullptr) {
            button->SetEnabled(true);
        }
    }
}

// No gate means open. Creation passes false and sets only whether the button takes taps; enabling
// also sets the grey look. The gate is read in these two moments, so a configuration change shows
// at the next enabling.
void EnableLeaderboardTab::Apply(bool look) {
    const bool open = !tabStatus || tabStatus->EnableThisTab();
    if (tabButton) {
        tabButton->SetInteractable(open);
    }
    if (look && effectManager) {
        effectManager->Set(!open);
    }
}

}  // namespace Tavimo::Runtime::Leaderboard::CustomTab

namespace Tavimo::Runtime::UI {

void LeaderboardPopUp::OnEnable() {
    // The hand that leads here has done its work once the player is here, whichever tab comes first.
    TutorialGameData tutorial = Database::TutorialData();
    // The record is a copy, changed and saved back whole, so its other fields keep their values;
    // later openings write nothing.
    if (!tutorial.isCompleteLeaderboardTutorial) {
        tutorial.isCompleteLeaderboardTutorial = true;
        Database::SetTutorialData(tutorial);
    }
}

void LeaderboardPopUp::OnDisable() {
    for (const auto& tab : tabButtons) {
        if (tab) {
            tab->HideBoard();
        }
    }
}

void LeaderboardPopUp::ShowInfo() {
    if (auto* info = Brackwell::Runtime::PopUp::GetDefault<Leaderboard::LeaderboardInfoPopUp>()) {
        Brackwell::Runtime::DoShow(*info);
    }
}

}  // namespace Tavimo::Runtime::UI
