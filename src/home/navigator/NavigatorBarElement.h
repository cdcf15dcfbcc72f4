#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "home/navigator/Navigator.h"
#include "net/data/Database.h"

#include <string>

namespace Engine::UI {
class Button;
class Image;
class Label;
class LayoutElement;
}  // namespace Engine::UI

namespace Tavimo::Runtime {

/// A tab of the navigation bar: it grows and takes its selected picture and caption when selected.
class NavigatorBarElement : public Engine::Component, public INavigatorElement {
public:
    static constexpr const char* LOCKED_TOAST = "This feature is locked";
    /// Added to the toast of a tab whose screen the game does not have yet.
    static constexpr const char* COMING_SOON = ": coming soon";
    static constexpr float GROW_SECONDS = 0.3f;
    static constexpr float SHRINK_SECONDS = 0.2f;
    static constexpr float UNSELECT_PICTURE_AT = 0.105f;

    Engine::Sequence Activate() override;
    Engine::Sequence Deactivate() override;
    /// Takes the unselected picture, size and hidden caption at once, for a bar that comes into view.
    void ShowUnselected();
    bool IsEnabled() const override { return true; }
    /// What the toast of a locked tab says: why it is locked, and from which level it opens when a level does.
    virtual std::string LockedMessage() const { return LOCKED_TOAST; }

    void CheckOnClick();
    void OnClick();
    void ActivateWithoutClick() { CheckOnClick(); }
    void SetupData();

    int Index() const { return index; }

protected:
    void OnCreate() override;
    /// The message of a tab that opens at `level`.
    static std::string LockedUntil(int level);

    Engine::Ref<Navigator> navigator;

private:
    void SetSprite(const std::string& sprite);
    void SetSize(float width, float height);

    Engine::Ref<Engine::UI::LayoutElement> layoutElement;
    Engine::Ref<Engine::UI::Image> image;
    std::string selectedSprite;
    std::string unselectedSprite;
    Engine::Ref<Engine::Object> text;
    int index = 0;
    Engine::Ref<Engine::UI::Button> button;
    bool isNoAds = false;
    int selectedX = 0;
    int selectedY = 0;
    int unselectedX = 0;
    int unselectedY = 0;

    DESCRIBE(NavigatorBarElement, (),
             (layoutElement, image, navigator, selectedSprite, unselectedSprite, text, index, button, isNoAds,
              CheckOnClick))
};

class HomeNavigatorBarElement : public NavigatorBarElement {
public:
    Engine::Object* GetContent() override { return uiHome.Get(); }

private:
    Engine::Ref<Engine::Object> uiHome;

    DESCRIBE(HomeNavigatorBarElement, (NavigatorBarElement), (uiHome))
};

/// Selects itself when a coin counter is pressed.
class ShopNavigatorBarElement : public NavigatorBarElement {
public:
    Engine::Object* GetContent() override;
    bool IsEnabled() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    DESCRIBE(ShopNavigatorBarElement, (NavigatorBarElement), ())
};

/// A tab whose screen opens from a level that remote configuration names: until then its lock shows that level, and
/// its toast names it.
class LevelLockedNavigatorBarElement : public NavigatorBarElement {
public:
    bool IsEnabled() const override { return Database::Level() >= UnlockLevel(); }
    std::string LockedMessage() const override { return LockedUntil(UnlockLevel()); }
    /// Shows the lock and its level, or the tab's picture.
    void SetupButton();
    Engine::Sequence Activate() override;
    /// The player's level from which the tab opens.
    virtual int UnlockLevel() const = 0;

protected:
    void OnEnable() override { SetupButton(); }

private:
    Engine::Ref<Engine::UI::Label> requiredLevelText;
    Engine::Ref<Engine::Object> lockIcon;

    DESCRIBE(LevelLockedNavigatorBarElement, (NavigatorBarElement), (requiredLevelText, lockIcon))
};

/// The leaderboard's tab: the leaderboard window.
class RankNavigatorBarElement : public LevelLockedNavigatorBarElement {
public:
    Engine::Object* GetContent() override;
    int UnlockLevel() const override;
    /// Whether the tab opens at the player's level.
    bool IsUnlock() const { return IsEnabled(); }

    DESCRIBE(RankNavigatorBarElement, (LevelLockedNavigatorBarElement), ())
};

/// The clan's tab: the clan window.
class ClanNavigatorBarElement : public LevelLockedNavigatorBarElement {
public:
    Engine::Object* GetContent() override;
    int UnlockLevel() const override;

    DESCRIBE(ClanNavigatorBarElement, (LevelLockedNavigatorBarElement), ())
};

/// Always locked.
class CollectionNavigatorBarElement : public NavigatorBarElement {
public:
    Engine::Object* GetContent() override;
    bool IsEnabled() const override { return false; }
    std::string LockedMessage() const override { return std::string(LOCKED_TOAST) + COMING_SOON; }

    DESCRIBE(CollectionNavigatorBarElement, (NavigatorBarElement), ())
};

}  // namespace Tavimo::Runtime
