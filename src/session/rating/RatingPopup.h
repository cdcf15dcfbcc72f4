#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "framework/popups/IPopUp.h"

#include <vector>

namespace Tavimo::Runtime {

class IRatingProvider;

/// One star button of the rating prompt; its filled star shows while it is among those chosen.
class UIStar : public Engine::Component {
public:
    void Show();
    void Hide();
    bool IsShow() const;
    /// The star's button: chooses this many stars.
    void Select();

private:
    Engine::Ref<Engine::Transform> innerStar;
    /// 1 for the leftmost star.
    int number = 1;

    DESCRIBE(UIStar, (Engine::Component), (innerStar, number, Select))
};

/// The rating prompt: five stars, `initialStar` of them chosen when it opens, and a button that passes the choice
/// on. Its close button walks away without rating.
class RatingPopup : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "Assets/Tavimo/Prefabs/UI/RatingPopup.prefab";

    void SetStar(int count);
    int Star() const { return star; }
    void Rate();
    void Hide();
    void SetRatingProvider(IRatingProvider* provider);
    /// The coins that rating pays, as the prompt shows them.
    void SetReward(int coins);

protected:
    void OnEnable() override { SetStar(initialStar); }

private:
    std::vector<Engine::Ref<UIStar>> stars;
    Engine::Ref<Engine::UI::Label> rewardText;
    int initialStar = 5;
    IRatingProvider* ratingProvider = nullptr;
    Engine::Ref<Engine::Tracked> providerAlive;
    int star = 0;

    DESCRIBE(RatingPopup, (Engine::Component), (stars, rewardText, initialStar, Rate, Hide))
};

}  // namespace Tavimo::Runtime
