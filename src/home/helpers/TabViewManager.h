#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Notice.h"
#include "engine/ui/EventSystem.h"

#include <optional>
#include <vector>

namespace Tavimo::Profile {

/// A tab's button: a click raises `onClick`; the group tells it when its tab is selected or not.
class TabButton : public Engine::Component, public Engine::UI::IPointerClick {
public:
    Engine::Notice<> onClick;

    void OnPointerClick(const Engine::UI::PointerData& pointer) override;
    virtual void OnSelected() = 0;
    virtual void OnDeselected() = 0;
};

/// The page a tab shows.
class TabView : public Engine::Component {
public:
    virtual void OnSelected() = 0;
    virtual void OnDeselected() = 0;
};

/// A page that is shown only while its tab is selected.
class ProfileTabView : public TabView {
public:
    void OnSelected() override;
    void OnDeselected() override;

    DESCRIBE(ProfileTabView, (), ())
};

/// A group of tabs of which one is selected. At creation the tab at `defaultSelectedIndex` is selected and every
/// other one deselected; a click on a tab's button selects it.
class TabViewManager : public Engine::Component {
public:
    struct Tab {
        Engine::Ref<Profile::TabButton> TabButton;
        Engine::Ref<TabView> View;

        /// The button first, then the view; a missing part is skipped.
        void OnSelected() const;
        void OnDeselected() const;

        DESCRIBE(Tab, (), (TabButton, View))
    };

    /// Deselects the selected tab, then selects `tab`; selecting the selected tab again deselects and reselects it.
    void SelectTab(int index);
    const std::vector<Tab>& Tabs() const { return tabs; }
    /// The index of the selected tab; none before creation or with no tabs.
    std::optional<int> SelectedIndex() const { return selected; }

protected:
    void OnCreate() override;

private:
    std::vector<Tab> tabs;
    int defaultSelectedIndex = 0;
    std::optional<int> selected;

    DESCRIBE(TabViewManager, (), (tabs, defaultSelectedIndex))
};

}  // namespace Tavimo::Profile
