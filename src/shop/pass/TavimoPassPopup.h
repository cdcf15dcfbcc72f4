#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Sequence.h"
#include "engine/world/ParticleSystem.h"
#include "framework/popups/IPopUp.h"
#include "rewards/time/MonoCountdown.h"
#include "shop/pass/TavimoPassData.h"

#include <memory>
#include <vector>

namespace Tavimo::Runtime::UI {
class SimpleSlider;
}

namespace Engine::UI {
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Tavimo::Runtime::Leaderboard::CustomListView {
class SimpleListView;
}

namespace Tavimo::Runtime::Iap {

class TavimoPassViewGenerator;

using PassCells = std::vector<std::shared_ptr<CellPassData>>;

/// The bar of the tier in progress: its number and "shown/needed", filling tier by tier when experience was earned
/// since the screen last showed it.
class TavimoPassProgress : public Engine::Component {
public:
    void SetData(PassCells cells) { cellData = std::move(cells); }
    /// The bar as it stands at tier `index`; beyond the last tier, the last one full.
    void SetStartVisual(int index);
    /// From `recentExp` to `targetExp`, tier by tier from tier `recentIndex`; `durationSingleTask` fills a whole
    /// tier. Every step stores what it has shown.
    Engine::Sequence IncreaseProgress(int recentIndex, int recentExp, int targetExp, float durationSingleTask);
    void ShowEffect();
    void UpdateVisual(int maxValue, int value);
    /// The value rounded to the nearest whole point, halves to even.
    void UpdateVisual(int maxValue, float value);

protected:
    void OnDisable() override;

private:
    Engine::Sequence IncreaseSingleTask(const std::shared_ptr<CellPassData>& cell, int value, int target,
                                        float duration, float& wait);

    Engine::Ref<Engine::World::UIParticleSystem> progressParticle;
    Engine::Ref<Engine::World::UIParticleSystem> frameParticle;
    Engine::Ref<UI::SimpleSlider> simpleSlider;
    Engine::Ref<Engine::UI::Label> progressText;
    Engine::Ref<Engine::UI::Label> levelText;
    Engine::Ref<Engine::Transform> zoomGroup;
    float zoomDuration = 0.065f;
    PassCells cellData;

    DESCRIBE(TavimoPassProgress, (),
             (progressParticle, frameParticle, simpleSlider, progressText, levelText, zoomGroup, zoomDuration))
};

/// The list of tiers, and its scroll along the tiers reached since the screen last showed them.
class TavimoPassScroller : public Engine::Component {
public:
    void Initialize(const PassCells& cells, TavimoPassViewGenerator& owner);
    void ReloadData();
    void ScrollToItem(int index, float duration, Engine::Ease ease);
    void ScrollToItem(int targetIndex, float duration, float delayTime, Engine::Ease ease);
    Engine::Sequence SetupScrollTween(int recentIndex, int targetIndex, float delayTime);

protected:
    void OnDisable() override;

private:
    /// The cell view of tier `index` while the list shows it.
    class TavimoPassCellViewBase* ShownCell(int index) const;

    Engine::Ref<Leaderboard::CustomListView::SimpleListView> scrollView;
    float partDuration = 0.3f;
    float backgroundDuration = 0.5f;
    Engine::Ref<TavimoPassViewGenerator> generator;
    int dataCount = 0;

    DESCRIBE(TavimoPassScroller, (), (scrollView, partDuration, backgroundDuration))
};

/// Builds the pass screen from the tiers and the stored experience, and replays the experience earned since it was
/// last shown: the bar fills, the list scrolls over the tiers reached, and their rewards become claimable. Input is
/// held while the replay runs, and given back however it ends.
class TavimoPassViewGenerator : public Engine::Component, public IScrollExpData {
public:
    void Initialize();
    void CheckAndReload();

    int CurrentScrollExp() const override { return currentScrollExp; }
    int StartScrollExp() const override { return startScrollExp; }
    void UpdateProgressExp(int exp) override;
    void UpdateScrollExp() override { startScrollExp = currentScrollExp; }
    void SetCurrentScrollExp(int exp) { currentScrollExp = exp; }
    /// Whether a replay holds input now.
    bool Replaying() const { return blocks > 0; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void Block();
    void Unblock();

    Engine::Ref<TavimoPassProgress> progressBar;
    Engine::Ref<TavimoPassScroller> scroller;
    float durationSingleTaskProgress = 0.45f;
    bool isInit = false;
    PassCells tavimoPassCellData;
    int targetIndex = -1;
    int recentIndex = -1;
    int recentExpCache = -1;
    int currentScrollExp = 0;
    int startScrollExp = 0;
    int blocks = 0;
    Engine::Subscription bought;

    DESCRIBE(TavimoPassViewGenerator, (), (progressBar, scroller, durationSingleTaskProgress))
};

/// The season pass screen: the season's countdown, the bar and the tiers, and the buy button while the pass is not
/// bought. At the season's end it resets the season and closes.
class TavimoPassPopup : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "Assets/Tavimo/Prefabs/UI/TavimoPass/TavimoPassPopUp.prefab";

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<TimeUtility::MonoCountdown> monoCountdown;
    Engine::Ref<Engine::Object> popupBtn;
    Engine::Ref<Engine::Object> activated;
    Engine::Ref<Engine::UI::RectTransform> taskProgress;
    Engine::Subscription bought;

    DESCRIBE(TavimoPassPopup, (), (monoCountdown, popupBtn, activated, taskProgress))
};

void RegisterPassScreen();

}  // namespace Tavimo::Runtime::Iap
