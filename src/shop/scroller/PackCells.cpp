/*
 * Lends pack views to list cells and picks the packs a list offers. A strategy filters its lists
 * down to the available packs, IAPCellDataUtility wraps each in a cell that shares one pool, and
 * PackCellView borrows a view from that pool by the pack's runtime class. Disabling the cell gives
 * the view back, to be hidden by IAPPoolManager or destroyed by DummyIAPPoolManager.
 */
#include "shop/scroller/PackCells.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "framework/services/Service.h"
#include "rewards/hearts/IHeartSystem.h"
#include "shop/iap/Adapter.h"

namespace Scroller {

using Tavimo::Runtime::IPurchasable;
using Tavimo::Runtime::UIPurchasable;

// Moves the class's one view under `parent` rather than copying it. Null means that the class has
// no entry or that its view is gone.
UIPurchasable* IAPPoolManager::Get(std::type_index elementType, Engine::Transform& parent) {
    const auto found = dict.find(elementType);
    if (found == dict.end() || !found->second) {
        return nullptr;
    }
    UIPurchasable& view = *found->second;
    view.GetObject().SetActive(true);
    view.GetObject().SetParent(&parent.GetObject(), false);
    return &view;
}

void IAPPoolManager::Release(UIPurchasable* view) {
    if (!view || !view->Purchasable()) {
        return;
    }
    // The class comes from the purchasable bound to the view, so a view that was never bound
    // cannot be given back here.
    const IPurchasable& bound = *view->Purchasable();
    const auto found = dict.find(typeid(bound));
    if (found == dict.end() || !found->second) {
        return;
    }
    found->second->GetObject().SetActive(false);
    if (container) {
        found->second->GetObject().SetParent(&container->GetObject(), false);
    }
}

void IAPPoolManager::ClearAllData() {
    for (auto& [type, view] : dict) {
        if (view) {
            Engine::Scene::DestroyImmediate(view->GetObject());
        }
    }
    dict.clear();
}

UIPurchasable* DummyIAPPoolManager::Get(std::type_index elementType, Engine::Transform& parent) {
    static Tavimo::Runtime::ElementShopManager manager;
    return manager.Get(elementType, parent);
}

void DummyIAPPoolManager::Release(UIPurchasable* view) {
    if (view) {
        Engine::Scene::Destroy(view->GetObject());
    }
}

void PackCellView::SetData(const CellList& data, int startingIndex) {
    if (startingIndex < 0 || startingIndex >= static_cast<int>(data.size())) {
        return;
    }
    iapCellData = std::dynamic_pointer_cast<IapCellData>(data[startingIndex]);
    if (!iapCellData || !iapCellData->purchasable || !iapCellData->iapPoolManager) {
        return;
    }
    const IPurchasable& pack = *iapCellData->purchasable;
    Engine::Transform& parent = container ? static_cast<Engine::Transform&>(*container) : GetTransform();
    UIPurchasable* view = iapCellData->iapPoolManager->Get(typeid(pack), parent);
    // Stored before the null test, so a pack without a view also drops the reference to the
    // previous one.
    uiPurchasable = view;
    if (!view) {
        return;
    }
    // A pooled view may still carry the position and scale of its last use.
    view->GetTransform().SetLocalPosition({0, 0, 0});
    view->GetTransform().SetLocalScale({1, 1, 1});
    Tavimo::Runtime::Adapter::Bind(iapCellData->purchasable, *view);
}

float PackCellView::CellViewSize(const ICellData& data) {
    if (const auto* cell = dynamic_cast<const IapCellData*>(&data)) {
        return cell->cellSize;
    }
    return container ? container->Size().x : 0;
}

void PackCellView::OnDisable() {
    if (iapCellData && iapCellData->iapPoolManager && uiPurchasable) {
        iapCellData->iapPoolManager->Release(uiPurchasable.Get());
    }
    // Dropping the reference keeps a second disable from releasing the same view again.
    uiPurchasable = nullptr;
}

CellList IAPCellDataUtility::FromPurchasableToCellData(const std::vector<std::shared_ptr<IPurchasable>>& list,
                                                       const std::shared_ptr<IIAPPoolManager>& pool, float cellSize) {
    CellList cells;
    for (const auto& purchasable : list) {
        auto cell = std::make_shared<IapCellData>();
        cell->cellSize = cellSize;
        cell->purchasable = purchasable;
        // Replaces the cell's default DummyIAPPoolManager; with a null pool, PackCellView::SetData
        // shows nothing.
        cell->iapPoolManager = pool;
        cells.push_back(std::move(cell));
    }
    return cells;
}

}  // namespace Scroller

namespace Scroller::IAPScroller {
namespace {

// Appends, so the order of the calls sets the order of the packs, and drops null entries, which
// SetUpData would dereference.
void AddAvailable(std::vector<std::shared_ptr<IPurchasable>>& into,
                  const std::vector<std::shared_ptr<IPurchasable>>& from) {
    for (const auto& purchasable : from) {
        if (purchasable && purchasable->Available()) {
            into.push_back(purchasable);
        }
    }
}

}  // namespace

std::vector<std::shared_ptr<IPurchasable>> IAPLoadShopScrollerStrategy::DataAvailable() {
    std::vector<std::shared_ptr<IPurchasable>> result;
    AddAvailable(result, data);
    return result;
}

std::vector<std::shared_ptr<IPurchasable>> IAPLoseGameDataStrategy::DataAvailable() {
    std::vector<std::shared_ptr<IPurchasable>> result;
    if (!Brackwell::Runtime::Service<HeartSystem::IHeartSystem>::Impl().IsRemainHeart()) {
        AddAvailable(result, packsOutOfHeart);
    }
    AddAvailable(result, packs);
    // Tested on the combined result, so the fallback also serves a player with lives left when
    // none of `packs` is available.
    if (result.empty()) {
        AddAvailable(result, packsOutOfNormalPack);
    }
    return result;
}

}  // namespace Scroller::IAPScroller
