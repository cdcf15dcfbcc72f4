#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/EventSystem.h"
#include "events/balloon/StreakDataParser.h"
#include "framework/lists/SimpleListView.h"
#include "framework/popups/IPopUp.h"
#include "home/navigator/PackIconList.h"
#include "session/tutorial/TutorialCanvas.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine::UI {
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace TimeUtility {
class MonoCountdown;
}
namespace Tavimo::Runtime::UI {
class SimpleSlider;
}

namespace Tavimo::Runtime {

/// The sky behind the track, which slides more slowly than the track as the player scrolls.
class Parallax : public Engine::Component {
public:
    void MoveBackground(float x, float y);
    float BackgroundHeight() const;

private:
    Engine::Ref<Engine::UI::RectTransform> background;

    DESCRIBE(Parallax, (), (background))
};

/// The hot-air balloon: it sways gently while shown.
class AirBalloon : public Engine::Component {
public:
    void OnFly();

protected:
    void OnEnable() override { OnFly(); }
    void OnDisable() override;

private:
    Engine::Ref<Engine::Transform> airBalloonTransform;

    DESCRIBE(AirBalloon, (), (airBalloonTransform))
};

/// The chest of the milestone in progress, beside the bar: one picture per number of wins it needs, and the
/// champion's flag for the last.
class InfoFrameChest : public Engine::Component {
public:
    /// The picture of a milestone that needs `streakNum` wins; any other number changes nothing.
    static std::string ChestSprite(int streakNum, bool isEnd);
    void SetChestIcon(int streakNum, bool isEnd);

private:
    Engine::Ref<Engine::UI::Image> chestIcon;

    DESCRIBE(InfoFrameChest, (), (chestIcon))
};

/// One gift of a reward bubble: its picture and "x3" (or "30 MIN" of infinite lives).
class RewardPreviewElement : public Engine::Component {
public:
    static std::string Text(const IGift& gift);
    void SetupData(const IGift& gift);

private:
    Engine::Ref<Engine::UI::Image> prizeIcon;
    Engine::Ref<Engine::UI::Label> prizeText;

    DESCRIBE(RewardPreviewElement, (), (prizeIcon, prizeText))
};

/// A bubble that lists a milestone's gifts, as tall as it needs. At most one is open on the balloon's screen.
class RewardPreview : public Engine::Component {
public:
    static constexpr float WIDTH = 120.5f;
    static constexpr float SMALL_HEIGHT = 110;
    static constexpr float ROW_HEIGHT = 80;
    static constexpr float PADDING = 30;

    /// The bubble's size for `count` gifts.
    static Engine::Vector2 SizeFor(size_t count);
    void DisplayReward(const GiftPackage& package);
    void HideReward();

protected:
    void OnEnable() override;

private:
    std::vector<Engine::Ref<RewardPreviewElement>> rewardPreviewElements;
    Engine::Ref<Engine::UI::RectTransform> previewRectTransform;

    DESCRIBE(RewardPreview, (), (rewardPreviewElements, previewRectTransform, HideReward))
};

/// One milestone's row of the track: the wins counted in two columns (the reward's and the ad's), the normal
/// reward with its check once paid, and the ad reward with its button once the milestone is complete. The kinds of
/// row differ only in their template, which `kind` names; "Empty" is the spacer above and below the track.
class StreakElement : public Engine::Component, public Brackwell::Runtime::Lists::ICellView {
public:
    static constexpr const char* AD_WHERE = "AirBalloonStreak";

    std::string ViewKind() const override { return kind; }
    int Id() const { return idElement; }
    float OneStackSize() const { return oneStackSize; }
    float Height() const;

    void SetupData(int id, int maxValue, const GiftPackage& normal, const GiftPackage& ads);
    /// Both columns fill, the normal reward is paid and shown, and the ad reward is offered.
    Engine::Sequence CompleteStreak();
    void UpdateStreak(int value, float duration);

    void OnWatchAds();
    void OnPreviewLeft();
    void OnPreviewRight();

    /// The rows set up now, for the popup to find by milestone.
    static inline std::vector<Engine::Ref<StreakElement>> streakElements;
    static StreakElement* Find(int id);

protected:
    void OnDisable() override;

private:
    void SetupDisplay();
    void SetColumns(float value);
    void Show(const Engine::Ref<Engine::Object>& object, bool shown);
    void TogglePreview(bool left);

    Engine::Ref<Engine::UI::Image> normalCollumn;
    Engine::Ref<Engine::UI::Image> adsCollumn;
    Engine::Ref<Engine::Object> normalCheck;
    Engine::Ref<Engine::Object> adsCheck;
    Engine::Ref<Engine::Object> watchAdsButton;
    Engine::Ref<Engine::Object> previewRewardButtonLeft;
    Engine::Ref<Engine::Object> previewRewardButtonRight;
    Engine::Ref<RewardPreview> rewardPreviewLeft;
    Engine::Ref<RewardPreview> rewardPreviewRight;
    Engine::Ref<Engine::UI::Image> normalIcon;
    Engine::Ref<Engine::UI::Image> adsIcon;
    Engine::Ref<Engine::UI::Label> normalAmount;
    Engine::Ref<Engine::UI::Label> adsAmount;
    float oneStackSize = 90;
    std::string kind;

    int idElement = -1;
    int maxValue = 1;
    float columnValue = 0;
    GiftPackage normalGift;
    GiftPackage adsGift;
    bool isComplete = false;
    bool hasWatchedAds = false;
    bool isShowPreviewLeft = false;
    bool isShowPreviewRight = false;

    DESCRIBE(StreakElement, (),
             (normalCollumn, adsCollumn, normalCheck, adsCheck, watchAdsButton, previewRewardButtonLeft,
              previewRewardButtonRight, rewardPreviewLeft, rewardPreviewRight, normalIcon, adsIcon, normalAmount,
              adsAmount, oneStackSize, kind, OnWatchAds, OnPreviewLeft, OnPreviewRight))
};

/// A row of the track: milestone `idElement` shown by the row template of `kind`, or a spacer.
class StreakCellData : public Tavimo::Runtime::Leaderboard::CustomListView::SimpleCellData<StreakElement> {
public:
    /// The kind of row of milestone `index` of `count`, by the wins it needs; empty for a number outside 2 to 5.
    static std::string KindOf(int index, int count, int streakNum);

    StreakCellData(std::string kind, int idElement, int maxValue, GiftPackage normalReward, GiftPackage adsReward)
        : kind(std::move(kind)),
          idElement(idElement),
          maxValue(maxValue),
          normalReward(std::move(normalReward)),
          adsReward(std::move(adsReward)) {}

    std::string ViewKind() const override { return kind; }
    int Id() const { return idElement; }

protected:
    void Setup(StreakElement* view) override;

private:
    std::string kind;
    int idElement;
    int maxValue;
    GiftPackage normalReward;
    GiftPackage adsReward;
};

/// The balloon's screen: the track of 15 milestones, the balloon that rises one step a win, the bar of wins
/// against the wins needed, the chest of the milestone in progress and the event's time left. Each opening plays
/// the progress counted in levels since it last showed: it completes the milestones reached one by one, paying each
/// and waiting until the player has closed its reward, then moves the wins up (or down after a loss) step by step.
/// Each step is stored at once, so a screen closed halfway resumes there. Input waits until the replay ends.
class AirBalloonStreakPopup : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UI/AirBalloonStreakPopup";
    /// How far the balloon flies up off the top of the track once the last milestone is done.
    static constexpr float FINISH_RISE = 792;

    void InitializeProgressBar(int value, int maxValue);
    void SetupProgressBar(int value, int maxValue);
    void OnTutorial();
    void OnClose();
    /// The replay has ended and the screen takes input.
    bool Settled() const { return settled; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Open();
    void BuildList();
    void SetUpDisplay();
    /// The list's row of milestone `id`.
    int RowOf(int id) const;
    void ScrollToMilestone(int id, float duration, std::function<void()> done = {});
    Engine::Routine Progress();
    Engine::Routine CompleteMilestone(int id);
    Engine::Routine Wins();
    Engine::Tween MoveBalloonY(float y, float duration);
    void OnScroll(Engine::Vector2 normalized);
    const std::vector<AirBalloonStreakData>& Data() const;

    Engine::Ref<Engine::Object> blockInput;
    Engine::Ref<Parallax> parallax;
    Engine::Ref<TimeUtility::MonoCountdown> countdown;
    Engine::Ref<UI::SimpleSlider> progressBar;
    Engine::Ref<Engine::UI::Label> progressText;
    Engine::Ref<Tavimo::Runtime::Leaderboard::CustomListView::SimpleListView> listView;
    Engine::Ref<AirBalloon> airBalloon;
    Engine::Ref<InfoFrameChest> infoFrameChest;
    std::string tutorialPath = "AirBalloonStreakTutorialPopup";
    std::string rewardDisplayPath = "RewardDisplay";

    int currentId = 0;
    Engine::Vector2 airBalloonOriginalPos{0, 0};
    bool canFollow = false;
    Engine::Vector3 balloonOffset{0, 0, 0};
    float scrollTime = 0.5f;
    bool settled = false;
    float barValue = 0;
    Engine::Subscription scrolled;

    DESCRIBE(AirBalloonStreakPopup, (),
             (blockInput, parallax, countdown, progressBar, progressText, listView, airBalloon, infoFrameChest,
              tutorialPath, rewardDisplayPath, OnTutorial, OnClose))
};

/// How the balloon works, in three pictures.
class AirBalloonStreakTutorialPopup : public TutorialProgressPopUp, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UI/AirBalloonStreakTutorialPopup";

    DESCRIBE(AirBalloonStreakTutorialPopup, (TutorialProgressPopUp), ())
};

/// The balloon's button on the home screen, while an event runs: its time left, and a dot while the track has
/// progress that the popup has not shown yet. A tap opens the popup.
class AirBalloonStreakButton : public Engine::Component, public IButtonAvailable {
public:
    Engine::Transform& Transform() override { return GetTransform(); }
    void CheckAvailable(std::function<void()> onAvailable, std::function<void()> onUnavailable) override;
    bool Available() const override;
    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine StartCountdown();
    void ShowDot();

    Engine::Ref<Engine::Object> notification;
    Engine::Ref<TimeUtility::MonoCountdown> countdown;
    Engine::Subscription changed;

    DESCRIBE(AirBalloonStreakButton, (), (notification, countdown, OnClick))
};

void RegisterAirBalloonStreakPopup();

}  // namespace Tavimo::Runtime
