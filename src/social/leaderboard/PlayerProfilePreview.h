#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "framework/popups/IPopUp.h"
#include "home/profile/ProfilePreview.h"

#include <cstdint>

namespace Engine::UI {
class Label;
}

namespace Tavimo::Runtime::Leaderboard {

/// A row's avatar and name: a tap opens the card of the player it shows, and nothing before it shows one.
class PlayerProfilePreview : public UI::ProfilePresent::ProfilePreview {
public:
    static constexpr int NO_PLAYER = -1;

    void Setup(const PlayerProfile& profile, int userCode);
    int Code() const { return code; }
    /// Bound to the preview's button.
    void Click();

private:
    int code = NO_PLAYER;

    DESCRIBE(PlayerProfilePreview, (UI::ProfilePresent::ProfilePreview), (Click))
};

/// The small preview of a player: avatar, frame, name, level and stars.
class PlayerPreviewPopUp : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UI/Leaderboard/ProfilePreviewPopUp";

    void Setup(const PlayerProfile& profile, int level, int64_t star);

private:
    Engine::Ref<UI::ProfilePresent::ProfilePreview> profilePreview;
    Engine::Ref<Engine::UI::Label> levelText;
    Engine::Ref<Engine::UI::Label> starText;

    DESCRIBE(PlayerPreviewPopUp, (), (profilePreview, levelText, starText))
};

}  // namespace Tavimo::Runtime::Leaderboard
