#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "engine/signals/Notice.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shop/scroller/PackCells.h"

#include <memory>
#include <vector>

namespace Scroller::IAPScroller {

/// A carousel of packs that snaps to one pack at a time and walks back and forth across them every four seconds,
/// resting eight seconds after the player has dragged it.
class ChapterPackScroller : public Engine::Component, public Engine::UI::IBeginDrag, public Engine::UI::IEndDrag {
public:
    static constexpr float STEP_SECONDS = 4;
    static constexpr float DRAG_REST_SECONDS = 8;
    static constexpr float SNAP_SECONDS = 0.3f;
    static constexpr float STEP_SNAP_SECONDS = 0.6f;

    Engine::Notice<int> OnCompleteSnap;
    Engine::Notice<int, int> OnLoaded;

    void Init(CellList data);
    void ScrollTo(int index, float duration);
    /// One automatic step; the timer calls it.
    void Step();
    int CurrentIndex() const { return currentIndex; }

    void OnBeginDrag(const Engine::UI::PointerData& pointer) override;
    void OnEndDrag(const Engine::UI::PointerData& pointer) override;

protected:
    void OnDisable() override;

private:
    Engine::Ref<AdvanceScrollView> chapterPacks;
    CellList data;
    Engine::Tween autoScrollTween;
    Engine::Tween delaySnapTween;
    int currentIndex = 0;
    bool isDrag = false;
    int offset = 1;

    DESCRIBE(ChapterPackScroller, (), (chapterPacks))
};

/// The carousel's page dots: as many as the packs ever loaded, the current one lit.
class ChapterScrollBar : public Engine::Component {
public:
    static constexpr int EXECUTION_ORDER = -99;

    void SetUpCount(int count);
    void ChooseTab(int tab);
    int DotCount() const { return static_cast<int>(imageTabs.size()); }

protected:
    void OnCreate() override;

private:
    void Loaded(int amount, int current);

    Engine::Ref<ChapterPackScroller> chapterPackScroller;
    Engine::Ref<Engine::UI::Image> imageTab;
    Engine::Ref<Engine::UI::RectTransform> bar;
    std::string onTab;
    std::string offTab;
    std::vector<Engine::Ref<Engine::UI::Image>> imageTabs;

    DESCRIBE(ChapterScrollBar, (), (chapterPackScroller, imageTab, bar, onTab, offTab))
};

/// A pack list: the packs a strategy offers, in a carousel, kept current after every purchase.
class IAPMonoScroller : public Engine::Component {
public:
    bool HasPacks();
    bool IsAvailable();
    void UpdateDataForNextAppear() { hasChangeDataWhenDisable = true; }
    const std::vector<std::shared_ptr<Tavimo::Runtime::IPurchasable>>& Data() const { return data; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetUpData();
    void OnBuyPack();

    Engine::Ref<Engine::UI::RectTransform> container;
    std::shared_ptr<IIAPLoadDataStrategy> iapLoadDataStrategy;
    Engine::Ref<Engine::Transform> poolContainer;
    Engine::Ref<ChapterPackScroller> chapterPackScroller;
    std::vector<std::shared_ptr<Tavimo::Runtime::IPurchasable>> data;
    bool dataSet = false;
    CellList cellData;
    std::shared_ptr<IIAPPoolManager> iapPoolManager;
    bool hasChangeDataWhenDisable = false;
    Engine::Subscription bought;
    Engine::Subscription storeReady;

    DESCRIBE(IAPMonoScroller, (), (container, iapLoadDataStrategy, poolContainer, chapterPackScroller))
};

/// Takes the width of `container`, keeping its own height.
class WidthForceExpand : public Engine::Component {
protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::UI::RectTransform> container;

    DESCRIBE(WidthForceExpand, (), (container))
};

}  // namespace Scroller::IAPScroller
