/*
 * Runs a pack carousel that moves by timer and by hand, the dots that follow it and the list that
 * feeds it. IAPMonoScroller asks its strategy for packs, builds their views and cells, and hands
 * the cells to ChapterPackScroller::Init, which loads them and starts the timer. Init and each
 * finished snap raise notices that ChapterScrollBar turns into dots. A purchase rebuilds the list
 * at once while it is enabled, otherwise on the next enable.
 */
#include "shop/scroller/ChapterPackScroller.h"

#include "engine/scene/Object.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "shop/iap/IAPManager.h"
#include "shop/iap/IBuyPackSignal.h"

namespace Scroller::IAPScroller {

void ChapterPackScroller::Init(CellList newData) {
    data = std::move(newData);
    currentIndex = 0;
    if (chapterPacks) {
        chapterPacks->LoadData(data);
    }
    OnLoaded(static_cast<int>(data.size()), currentIndex);
    // Init can run again while a timer is alive; without the kill, two timers would step one
    // carousel.
    if (autoScrollTween) {
        autoScrollTween.Kill();
    }
    Engine::Ref<ChapterPackScroller> self(this);
    Engine::Sequence timer;
    timer.AppendInterval(STEP_SECONDS).AppendCallback([self] {
        if (self) {
            self->Step();
        }
    });
    timer.SetLoops(-1).SetUpdate(true).SetTarget(*this);
    autoScrollTween = timer;
}

void ChapterPackScroller::ScrollTo(int index, float duration) {
    if (!chapterPacks) {
        return;
    }
    Engine::Ref<ChapterPackScroller> self(this);
    // The notice carries currentIndex as it stands when the scroll ends, not the index passed in.
    chapterPacks->ScrollToItem(index, duration, Engine::Ease::OutQuad, [self] {
        if (self) {
            self->OnCompleteSnap(self->currentIndex);
        }
    });
}

// With three packs the index runs 0, 1, 2; the next step makes 3, so offset turns to -1 and the
// index becomes 1, then 0, and the step to -1 turns it back to 1. One pack or none returns early,
// since count - 2 would be negative.
void ChapterPackScroller::Step() {
    const int count = static_cast<int>(data.size());
    if (isDrag || count <= 1) {
        return;
    }
    currentIndex += offset;
    if (currentIndex >= count) {
        offset = -1;
        currentIndex = count - 2;
    } else if (currentIndex < 0) {
        offset = 1;
        currentIndex = 1;
    }
    ScrollTo(currentIndex, STEP_SNAP_SECONDS);
}

void ChapterPackScroller::OnBeginDrag(const Engine::UI::PointerData&) {
    if (!GetObject().ActiveInHierarchy()) {
        return;
    }
    // A rest still pending from the last drag would clear isDrag in the middle of this one.
    if (delaySnapTween) {
        delaySnapTween.Kill();
    }
    isDrag = true;
}

void ChapterPackScroller::OnEndDrag(const Engine::UI::PointerData&) {
    if (chapterPacks) {
        currentIndex = chapterPacks->GetCurrentCellViewIndexAtPosition();
    }
    ScrollTo(currentIndex, SNAP_SECONDS);
    if (delaySnapTween) {
        delaySnapTween.Kill();
    }
    Engine::Ref<ChapterPackScroller> self(this);
    // The step timer keeps ticking through a drag, and Step just returns while isDrag is set. With
    // ticks at 4, 8, 12 and 16 seconds, a release at 5 clears isDrag at 13 and the walk resumes at
    // 16.
    delaySnapTween = Engine::Tweens::Call([self] {
                         if (self) {
                             self->isDrag = false;
                         }
                     })
                         .SetDelay(DRAG_REST_SECONDS)
                         .SetUpdate(true)
                         .SetTarget(*this);
}

void ChapterPackScroller::OnDisable() {
    if (autoScrollTween) {
        autoScrollTween.Kill();
    }
    if (delaySnapTween) {
        delaySnapTween.Kill();
    }
}

void ChapterScrollBar::OnCreate() {
    // The template image is itself the first dot, so Loaded clones only what is missing: four
    // packs need three clones.
    if (imageTab) {
        imageTabs.push_back(imageTab);
    }
    if (chapterPackScroller) {
        chapterPackScroller->OnCompleteSnap.Subscribe(*this, [this](int tab) { ChooseTab(tab); });
        chapterPackScroller->OnLoaded.Subscribe(*this, [this](int amount, int current) { Loaded(amount, current); });
    }
}

void ChapterScrollBar::Loaded(int amount, int current) {
    while (imageTab && bar && static_cast<int>(imageTabs.size()) < amount) {
        Engine::Object& dot = Engine::Templates::Clone(imageTab->GetObject(), &bar->GetObject());
        imageTabs.emplace_back(dot.GetComponent<Engine::UI::Image>());
    }
    SetUpCount(amount);
    ChooseTab(current);
}

// Dots are hidden, not destroyed: after five packs, a list of three leaves five dots with the last
// two inactive.
void ChapterScrollBar::SetUpCount(int count) {
    if (count <= 0 || static_cast<int>(imageTabs.size()) < count) {
        return;
    }
    for (int i = 0; i < static_cast<int>(imageTabs.size()); ++i) {
        if (imageTabs[i]) {
            imageTabs[i]->GetObject().SetActive(i < count);
        }
    }
}

void ChapterScrollBar::ChooseTab(int tab) {
    if (tab < 0 || tab >= static_cast<int>(imageTabs.size())) {
        return;
    }
    for (int i = 0; i < static_cast<int>(imageTabs.size()); ++i) {
        const std::string& sprite = i == tab ? onTab : offTab;
        if (imageTabs[i] && !sprite.empty()) {
            imageTabs[i]->SetSprite(sprite);
        }
    }
}

void IAPMonoScroller::OnCreate() {
    bought = Engine::Signals::Subscribe<Tavimo::Runtime::IBuyPackSignal>(
        *this, [this](const Tavimo::Runtime::IBuyPackSignal&) { OnBuyPack(); });
    SetUpData();
}

void IAPMonoScroller::SetUpData() {
    hasChangeDataWhenDisable = false;
    data = iapLoadDataStrategy ? iapLoadDataStrategy->DataAvailable()
                               : std::vector<std::shared_ptr<Tavimo::Runtime::IPurchasable>>();
    dataSet = true;
    cellData.clear();
    if (data.empty()) {
        return;
    }
    // Holds one hidden view per concrete class: typeid on the reference gives the pack's runtime
    // class, the same key PackCellView later asks the pool for.
    std::map<std::type_index, Engine::Ref<Tavimo::Runtime::UIPurchasable>> pooled;
    Tavimo::Runtime::ElementShopManager manager;
    Engine::Transform& parent = poolContainer ? *poolContainer : GetTransform();
    for (const auto& purchasable : data) {
        // Entries are dereferenced unchecked, so a strategy must leave out null packs, as
        // AddAvailable does.
        const Tavimo::Runtime::IPurchasable& pack = *purchasable;
        if (Tavimo::Runtime::UIPurchasable* view = manager.Get(typeid(pack), parent)) {
            view->GetObject().SetActive(false);
            pooled[typeid(pack)] = view;
        }
    }
    iapPoolManager = std::make_shared<IAPPoolManager>(std::move(pooled), poolContainer.Get());
    cellData = IAPCellDataUtility::FromPurchasableToCellData(data, iapPoolManager, container ? container->Size().x : 0);
}

bool IAPMonoScroller::HasPacks() {
    if (!dataSet) {
        SetUpData();
    }
    return !data.empty();
}

bool IAPMonoScroller::IsAvailable() {
    return iapLoadDataStrategy && !iapLoadDataStrategy->DataAvailable().empty();
}

// The refresh comes before Init so that the carousel gets the new cells. Calling Init on each
// enable also restarts a timer that the carousel's OnDisable has killed.
void IAPMonoScroller::OnEnable() {
    storeReady = IAPManager::onInitPurchaserSuccessEvent.Subscribe(*this, [this] { OnBuyPack(); });
    if (hasChangeDataWhenDisable) {
        SetUpData();
    }
    if (chapterPackScroller) {
        chapterPackScroller->Init(cellData);
    }
}

void IAPMonoScroller::OnDisable() {
    storeReady.Unsubscribe();
}

void IAPMonoScroller::OnBuyPack() {
    if (!ActiveAndEnabled()) {
        hasChangeDataWhenDisable = true;
        return;
    }
    if (iapPoolManager) {
        // Must come before SetUpData, which replaces iapPoolManager when there are packs; the old
        // views could not be reached from here afterwards.
        iapPoolManager->ClearAllData();
    }
    SetUpData();
    if (chapterPackScroller) {
        chapterPackScroller->Init(cellData);
    }
    if (data.empty()) {
        GetObject().SetActive(false);
    }
}

// Copies the width once, at creation, so a later resize of `container` is not followed.
void WidthForceExpand::OnCreate() {
    auto* own = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    if (own && container) {
        own->SetSizeDelta({container->Size().x, own->SizeDelta().y});
    }
}

}  // namespace Scroller::IAPScroller
