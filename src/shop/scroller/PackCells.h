#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "shop/iap/IPurchasable.h"
#include "shop/iap/UIPurchasable.h"
#include "shop/scroller/AdvanceScrollView.h"
#include "shop/ui/ElementShopManager.h"

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace Scroller {

/// Lends one pack view per purchasable class to the cells of a list.
class IIAPPoolManager {
public:
    virtual ~IIAPPoolManager() = default;
    virtual Engine::Transform* Container() = 0;
    virtual Tavimo::Runtime::UIPurchasable* Get(std::type_index elementType, Engine::Transform& parent) = 0;
    virtual void Release(Tavimo::Runtime::UIPurchasable* view) = 0;
    virtual void ClearAllData() = 0;
};

/// One view per class, made beforehand; idle views wait under `Container`.
class IAPPoolManager : public IIAPPoolManager {
public:
    IAPPoolManager(std::map<std::type_index, Engine::Ref<Tavimo::Runtime::UIPurchasable>> dict,
                   Engine::Transform* container)
        : dict(std::move(dict)), container(container) {}
    Engine::Transform* Container() override { return container.Get(); }
    Tavimo::Runtime::UIPurchasable* Get(std::type_index elementType, Engine::Transform& parent) override;
    void Release(Tavimo::Runtime::UIPurchasable* view) override;
    void ClearAllData() override;

private:
    std::map<std::type_index, Engine::Ref<Tavimo::Runtime::UIPurchasable>> dict;
    Engine::Ref<Engine::Transform> container;
};

/// No pool: each cell gets a new view from the shop template, destroyed when it is given back.
class DummyIAPPoolManager : public IIAPPoolManager {
public:
    Engine::Transform* Container() override { return nullptr; }
    Tavimo::Runtime::UIPurchasable* Get(std::type_index elementType, Engine::Transform& parent) override;
    void Release(Tavimo::Runtime::UIPurchasable* view) override;
    void ClearAllData() override {}
};

/// A cell of one purchasable.
class IapCellData : public ICellData {
public:
    static constexpr const char* IDENTIFIER = "PackCellView";
    std::string Identifier() const override { return IDENTIFIER; }

    float cellSize = 0;
    std::shared_ptr<Tavimo::Runtime::IPurchasable> purchasable;
    std::shared_ptr<IIAPPoolManager> iapPoolManager = std::make_shared<DummyIAPPoolManager>();
};

/// Shows the purchasable of its cell data in a pack view borrowed from the data's pool.
class PackCellView : public Engine::Component, public ICellView {
public:
    std::string CellIdentifier() const override { return IapCellData::IDENTIFIER; }
    void RefreshCellView() override {}
    Engine::Transform& Transform() override { return GetTransform(); }
    void SetData(const CellList& data, int startingIndex) override;
    float CellViewSize(const ICellData& data) override;
    Tavimo::Runtime::UIPurchasable* View() const { return uiPurchasable.Get(); }

protected:
    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::RectTransform> container;
    Engine::Ref<Tavimo::Runtime::UIPurchasable> uiPurchasable;
    std::shared_ptr<IapCellData> iapCellData;

    DESCRIBE(PackCellView, (), (container))
};

struct IAPCellDataUtility {
    static CellList FromPurchasableToCellData(const std::vector<std::shared_ptr<Tavimo::Runtime::IPurchasable>>& list,
                                              const std::shared_ptr<IIAPPoolManager>& pool, float cellSize);
};

}  // namespace Scroller

namespace Scroller::IAPScroller {

/// Where a pack list takes its packs from.
class IIAPLoadDataStrategy : public Engine::Record {
public:
    virtual std::vector<std::shared_ptr<Tavimo::Runtime::IPurchasable>> DataAvailable() = 0;

    DESCRIBE(IIAPLoadDataStrategy, (), ())
};

/// The packs of its list that are offered now, in order.
class IAPLoadShopScrollerStrategy : public IIAPLoadDataStrategy {
public:
    std::vector<std::shared_ptr<Tavimo::Runtime::IPurchasable>> DataAvailable() override;

    std::vector<std::shared_ptr<Tavimo::Runtime::IPurchasable>> data;

    DESCRIBE(IAPLoadShopScrollerStrategy, (IIAPLoadDataStrategy), (data))
};

/// After a lost level: the packs for a player without lives first, then the usual ones, and a fallback list when
/// neither offers anything.
class IAPLoseGameDataStrategy : public IIAPLoadDataStrategy {
public:
    std::vector<std::shared_ptr<Tavimo::Runtime::IPurchasable>> DataAvailable() override;

    std::vector<std::shared_ptr<Tavimo::Runtime::IPurchasable>> packsOutOfHeart;
    std::vector<std::shared_ptr<Tavimo::Runtime::IPurchasable>> packs;
    std::vector<std::shared_ptr<Tavimo::Runtime::IPurchasable>> packsOutOfNormalPack;

    DESCRIBE(IAPLoseGameDataStrategy, (IIAPLoadDataStrategy), (packsOutOfHeart, packs, packsOutOfNormalPack))
};

}  // namespace Scroller::IAPScroller
