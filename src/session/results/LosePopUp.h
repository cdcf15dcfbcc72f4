#pragma once

#include "board/level/LevelManager.h"
#include "engine/records/Json.h"
#include "engine/records/Types.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "framework/popups/IPopUp.h"

#include <memory>
#include <vector>

namespace Tavimo::Runtime {
class IRequirementVisualElement;
class ConfirmRetryController;
}  // namespace Tavimo::Runtime

namespace Tavimo::Runtime::UI {

/// How a lose popup gives the level up: retry it, or go home. Chosen in the popup's template.
class IConfirmLose : public virtual Engine::Record {
public:
    virtual void Confirm() = 0;

    DESCRIBE(IConfirmLose, (), ())
};

/// A lost level: what was still missing, a second chance, and a confirm button that gives the level up. The two
/// kinds differ in what ended the level and in which ad-paid second chance they offer.
class LoseResultPopUp : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    /// Fills the missing score and the goal views at the moment of the loss.
    void SetupRequirements();

protected:
    void OnEnable() override;
    /// The ad-paid second chance is still on offer in this level.
    virtual bool OffersAd() const = 0;

private:
    Engine::Ref<Engine::UI::Label> remainScore;
    Engine::Ref<Engine::Object> resultGroup;
    Engine::Ref<Engine::Object> btnWithAds;
    std::vector<IRequirementVisualElement*> loseRequirementVisuals;

    DESCRIBE(LoseResultPopUp, (), (remainScore, resultGroup, btnWithAds))
};

/// No tile can take a stack: a revive clears some.
class LosePopUp : public LoseResultPopUp {
public:
    static constexpr const char* PATH = "Assets/Tavimo/Prefabs/UI/LosePopUp_new.prefab";

protected:
    bool OffersAd() const override;

    DESCRIBE(LosePopUp, (LoseResultPopUp), ())
};

/// The move limit is used up: more moves continue the level.
class OutOfMovePopup : public LoseResultPopUp {
public:
    static constexpr const char* PATH = "Assets/Tavimo/Prefabs/UI/OutOfMovePopUp.prefab";

protected:
    bool OffersAd() const override;

    DESCRIBE(OutOfMovePopup, (LoseResultPopUp), ())
};

/// The button that gives a lost level up, after the cards of what would be lost. Each tap shows the next card;
/// once none is left, it confirms, and the accepted loss is counted.
class ConfirmLoseButton : public Engine::Component {
public:
    void OnClick();

protected:
    virtual LoseState State() const { return LoseState::OutOfSpace; }

private:
    Engine::Ref<ConfirmRetryController> confirmRetryController;
    std::shared_ptr<IConfirmLose> confirmLose;

    DESCRIBE(ConfirmLoseButton, (), (confirmRetryController, confirmLose, OnClick))
};

class ConfirmOutOfMoveButton : public ConfirmLoseButton {
protected:
    LoseState State() const override { return LoseState::OutOfMove; }

    DESCRIBE(ConfirmOutOfMoveButton, (ConfirmLoseButton), ())
};

/// The same before a restart from the in-level settings, where no loss is accepted.
class ConfirmRetryButton : public ConfirmLoseButton {
protected:
    LoseState State() const override { return LoseState::NONE; }

    DESCRIBE(ConfirmRetryButton, (ConfirmLoseButton), ())
};

/// The score reached, on the label of its own object.
class ResultScore : public Engine::Component {
protected:
    void OnEnable() override;

    DESCRIBE(ResultScore, (), ())
};

}  // namespace Tavimo::Runtime::UI
