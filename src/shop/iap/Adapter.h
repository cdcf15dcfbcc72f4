#pragma once

#include "engine/core/Ref.h"
#include "shop/iap/IPurchasable.h"
#include "shop/iap/UIPurchasable.h"

#include <map>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace Tavimo::Runtime {

/// Fills a view of one kind from a purchasable of one kind.
class IIapAdapter {
public:
    virtual ~IIapAdapter() = default;
    /// Throws std::bad_cast when either is not of the adapter's kinds.
    virtual void Bind(UIPurchasable& uiElement, IPurchasable& element) = 0;
};

/// An adapter of the kinds `TView` and `TPurchasable` that hands both, typed, to a function.
template <class TView, class TPurchasable>
class IapAdapterOf final : public IIapAdapter {
public:
    using BindFunction = void (*)(TView& uiElement, TPurchasable& element);

    explicit IapAdapterOf(BindFunction bind) : bind(bind) {}
    void Bind(UIPurchasable& uiElement, IPurchasable& element) override {
        bind(dynamic_cast<TView&>(uiElement), dynamic_cast<TPurchasable&>(element));
    }

private:
    BindFunction bind;
};

/// The registry of adapters, by (purchasable class, view class): the one way screens put a purchasable into a view,
/// so that neither knows the other's class. Filled once at start by the features' `Register` functions.
class Adapter {
public:
    /// Throws std::logic_error when the pair has an adapter already.
    template <class TPurchasable, class TView>
    static void Add(typename IapAdapterOf<TView, TPurchasable>::BindFunction bind) {
        Add(typeid(TPurchasable), typeid(TView), std::make_shared<IapAdapterOf<TView, TPurchasable>>(bind));
    }
    static void Add(std::type_index element, std::type_index uiElement, std::shared_ptr<IIapAdapter> adapter);

    /// Puts `element` into `uiElement` through the adapter of their exact classes. Throws std::runtime_error
    /// "Adapter with {purchasable} and UI {view}" when there is none; the view then keeps what it held.
    static void Bind(const std::shared_ptr<IPurchasable>& element, UIPurchasable& uiElement);
    /// Binds each element to the view at the same index, skipping pairs with either missing; a longer list's rest
    /// is left as it is.
    static void BindEach(const std::vector<std::shared_ptr<IPurchasable>>& elements,
                         const std::vector<Engine::Ref<UIPurchasable>>& views);
    static bool Has(std::type_index element, std::type_index uiElement);

private:
    static std::map<std::pair<std::type_index, std::type_index>, std::shared_ptr<IIapAdapter>>& Dictionary();
};

}  // namespace Tavimo::Runtime
