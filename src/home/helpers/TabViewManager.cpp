/*
 * Keeps at most one tab of a group selected and passes each change to that tab's button and view.
 * A click travels through the button's notice to SelectTab, which deselects the old tab before
 * selecting the new one.
 */
#include "home/helpers/TabViewManager.h"

#include "engine/scene/Object.h"

namespace Tavimo::Profile {

void TabButton::OnPointerClick(const Engine::UI::PointerData&) {
    onClick();
}

void ProfileTabView::OnSelected() {
    GetObject().SetActive(true);
}

void ProfileTabView::OnDeselected() {
    GetObject().SetActive(false);
}

void TabViewManager::Tab::OnSelected() const {
    if (TabButton) {
        TabButton->OnSelected();
    }
    if (View) {
        View->OnSelected();
    }
}

void TabViewManager::Tab::OnDeselected() const {
    if (TabButton) {
        TabButton->OnDeselected();
    }
    if (View) {
        View->OnDeselected();
    }
}

void TabViewManager::OnCreate() {
    for (int index = 0; index < static_cast<int>(tabs.size()); ++index) {
        const Tab& tab = tabs[index];
        if (tab.TabButton) {
            // The index is captured by value, so each button keeps its own position in `tabs`;
            // reordering the list later would misdirect clicks.
            tab.TabButton->onClick.Subscribe(*this, [this, index] { SelectTab(index); });
        }
        if (index == defaultSelectedIndex) {
            tab.OnSelected();
        } else {
            tab.OnDeselected();
        }
    }
    // An out-of-range default leaves every tab deselected and `selected` empty, which SelectTab
    // checks before it deselects.
    if (defaultSelectedIndex >= 0 && defaultSelectedIndex < static_cast<int>(tabs.size())) {
        selected = defaultSelectedIndex;
    }
}

void TabViewManager::SelectTab(int index) {
    if (index < 0 || index >= static_cast<int>(tabs.size())) {
        return;
    }
    if (selected) {
        tabs[*selected].OnDeselected();
    }
    selected = index;
    tabs[index].OnSelected();
}

}  // namespace Tavimo::Profile
