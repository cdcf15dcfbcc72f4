#pragma once

#include "engine/scene/Component.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/tribe/ITribeBattleService.h"

#include <optional>
#include <string>
#include <vector>

namespace Tavimo::Runtime::Event::TribeBattle {

/// The pictures of the five tribes: each has its logo and the logo lit, as the selection runs over it.
struct TribeLogoManifest {
    static std::string Sprite(int tribeId);
    static std::string SpriteSelecting(int tribeId);
    /// The tribe's name under its logo.
    static std::string Name(int tribeId);
};

/// One tribe's logo on the selection board.
class TribeItem : public Engine::Component {
public:
    static constexpr float SELECT_SECONDS = 0.1f;
    static constexpr float MOVE_SECONDS = 1;

    Engine::Tween DoSelect();
    Engine::Tween DoUnSelect();
    Engine::Tween DoAfterSelect();
    void SetDefault();
    int TribeId() const { return tribeId; }
    Engine::UI::Image* ItemImage() const { return itemImage.Get(); }

private:
    Engine::Tween Show(const std::string& sprite);

    Engine::Ref<Engine::UI::Image> itemImage;
    int tribeId = 0;
    std::optional<Engine::Vector2> anchorPos;

    DESCRIBE(TribeItem, (), (itemImage, tribeId))
};

/// A player without a tribe is given the one with the fewest players: a highlight runs round the five logos three
/// times and on to that tribe, the others fade, and the chosen one moves to the middle. The join button may be
/// pressed at any moment. The lobby cannot be closed while the tribe is chosen, except after a failed join.
class TribeSelectBoard : public Engine::Component {
public:
    static constexpr int TRIBES = 5;
    static constexpr float FIRST_STEP_SECONDS = 0.36f;
    static constexpr float LAST_STEP_SECONDS = 2.56f;
    static constexpr const char* SELECTED_TRIBE_MESSAGE = "The spirits have spoken! Your tribe is:";

    /// Raised once after a successful join, then emptied.
    static inline std::vector<Service::Reply<>> OnTribeJoined;

    void Setup(int tribeID) { this->tribeID = tribeID; }
    /// The time of highlight step `i` of `steps`, from 1.
    static float StepTime(int i, int steps);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Spin();
    void ShowTitle();
    void Join();

    std::vector<Engine::Ref<TribeItem>> tribeItems;
    Engine::Ref<Engine::Object> joinButton;
    Engine::Ref<Engine::Object> quitButton;
    Engine::Ref<Engine::UI::Label> title;
    Engine::Ref<Engine::UI::Label> tribeName;
    int tribeID = 0;
    bool joining = false;
    Engine::Sequence spin;
    Engine::Sequence titleFade;

    DESCRIBE(TribeSelectBoard, (), (tribeItems, joinButton, quitButton, title, tribeName))
};

}  // namespace Tavimo::Runtime::Event::TribeBattle
