#pragma once

#include "engine/records/Json.h"
#include "framework/popups/IPopUp.h"
#include "framework/signals/MonoSubscriber.h"
#include "social/clans/ClanSignals.h"
#include "social/clans/ui/ClanKit.h"

#include <memory>

namespace Engine::UI {
class Label;
class RectTransform;
}  // namespace Engine::UI

namespace Tavimo::Runtime::Clan {

class UIClanLogoDisplay;

/// The player's clan at the top of the clan window: its name and logo, and a button to its info.
class UIClanJoined : public Engine::Component {
public:
    void Setup(std::shared_ptr<const Veltra::Mosswork::Team::TeamData> team);
    void ShowTeamInfo();

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::UI::Label> clanNameText;
    Engine::Ref<UIClanLogoDisplay> uiClanLogoDisplay;
    std::shared_ptr<const Veltra::Mosswork::Team::TeamData> team;
    Engine::Subscription edited;

    DESCRIBE(UIClanJoined, (), (clanNameText, uiClanLogoDisplay, ShowTeamInfo))
};

/// The clan tab's screen: the joined view for a member, the no-clan view otherwise, switched whenever the player's
/// clan changes. It asks for the player's clan every time it is shown.
class UIClan : public MonoSubscriber<MyClanUpdatedSignal>, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UI/Clan/UIClan";
    static constexpr const char* TUTORIAL_KEY = "CLAN_TUTORIAL";

    void SwitchView(bool hasClan);
    bool OnSignal(const MyClanUpdatedSignal& signal) override;

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    Engine::Ref<UIClanJoined> uiClanJoined;
    /// The tabs to find a clan and to found one.
    Engine::Ref<Engine::Object> uiClanNoClan;
    Engine::Ref<Engine::Object> uiLoading;

    DESCRIBE(UIClan, (), (uiClanJoined, uiClanNoClan, uiLoading))
};

/// Says what clans are, once per device; its join button opens the join list.
class UIClanTutorial : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UI/Clan/UIClanTutorial";

    void ClickJoin();

    DESCRIBE(UIClanTutorial, (), (ClickJoin))
};

void RegisterWindow();

}  // namespace Tavimo::Runtime::Clan
