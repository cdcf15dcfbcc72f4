#pragma once

#include "engine/ui/EventSystem.h"
#include "events/hoard/ColorHoardMessages.h"
#include "events/hoard/ColorHoardStageManifest.h"
#include "framework/popups/IPopUp.h"
#include "rewards/gifts/IGift.h"
#include "social/leaderboard/RankingList.h"

#include <memory>
#include <optional>

namespace Tavimo::Runtime::UI {
class SimpleSlider;
}

namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

namespace Tavimo::Runtime::Event::ColorHoard {

class ColorHoardHomeHexIcon;
class ColorHoardRewardPresenter;

/// One ladder row; `stage` is 1-based.
struct ColorHoardStageInfo {
    int stage = 0;
    std::shared_ptr<IGift> reward;
    bool isUnlocked = false;
    bool isCompleted = false;
};

/// One ladder row's view: its reward until it is complete, then a tick; a lock while it is out of reach, which
/// shakes on a tap; a glow on the stage in play.
class ColorHoardStageElement : public Leaderboard::RankingElement<ColorHoardStageInfo>,
                               public Engine::UI::IPointerClick {
public:
    void Setup(const ColorHoardStageInfo& info, int rank) override;
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;

    const ColorHoardStageInfo& ParticipantInfo() const { return info; }

protected:
    void OnDisable() override;

private:
    void SetGlow(bool on);

    Engine::Ref<ColorHoardRewardPresenter> reward;
    Engine::Ref<Engine::Object> lockIcon;
    Engine::Ref<Engine::Object> tickIcon;
    Engine::Ref<Engine::UI::Label> stageText;
    Engine::Ref<Engine::Object> stateLink;
    Engine::Ref<Engine::UI::Image> stageImage;
    std::string passedSprite;
    std::string normalSprite;
    Engine::Ref<Engine::UI::Image> glow;
    Engine::Ref<Engine::Object> glowParent;

    ColorHoardStageInfo info;

    DESCRIBE(ColorHoardStageElement, (),
             (reward, lockIcon, tickIcon, stageText, stateLink, stageImage, passedSprite, normalSprite, glow,
              glowParent))
};

class ColorHoardStageElementData : public Leaderboard::RankingElementData<ColorHoardStageInfo, ColorHoardStageElement> {
};

using ColorHoardStageList = Leaderboard::TopRankingListView<ColorHoardStageInfo, ColorHoardStageElementData>;

/// The whole ladder, highest stage on top; on being shown it scrolls to the stage in play.
class ColorHoardStageBoard : public ColorHoardStageList {
public:
    static constexpr float SecondsPerStage = 0.16f;

    void Setup(const std::vector<const ColorHoardStageData*>& stages, int currentStage, int currentScore);
    /// Clamped into the ladder; a duration of 0 or below jumps.
    void ScrollToStage(int index, float duration);
    int CurrentState() const { return currentState; }

protected:
    int TopRankAmount() const override { return 0; }
    void RequestData() override {}
    void InitListViewData() override;
    void OnEnable() override;

private:
    void ShowCurrent();

    int currentState = 0;

    DESCRIBE(ColorHoardStageBoard, (ColorHoardStageList), ())
};

/// The ladder popup that the home bar opens: the stage in play with its bar and reward, and every stage below.
class ColorHoardPopUp : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UI/Event/ColorHoard/ColorHoardPopUp";

    void Setup(const ColorHoardDataSignal& data);

private:
    Engine::Ref<ColorHoardStageBoard> stageList;
    Engine::Ref<ColorHoardHomeHexIcon> hexIcon;
    Engine::Ref<Engine::UI::Label> progressText;
    Engine::Ref<UI::SimpleSlider> progressSlider;
    Engine::Ref<ColorHoardRewardPresenter> rewardPresenter;

    std::optional<ColorHoardDataSignal> data;

    DESCRIBE(ColorHoardPopUp, (), (stageList, hexIcon, progressText, progressSlider, rewardPresenter))
};

/// The hoard's explanation pages.
class ColorHoardTutorialPopUp : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UI/Event/ColorHoard/ColorHoardTutorialPopUp";

    DESCRIBE(ColorHoardTutorialPopUp, (), ())
};

}  // namespace Tavimo::Runtime::Event::ColorHoard
