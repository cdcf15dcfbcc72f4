#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <utility>
#include <vector>

/// Turns level data into scene objects without a switch over kinds: each pair of a view class and a data class has
/// the one adapter that copies such data onto such a view.
namespace Brackwell::Runtime::Adapter {

/// What an adapter fills in: a board tile component, say.
class IView {
public:
    virtual ~IView() = default;
};

/// What an adapter reads: a tile record of a level, say.
class IData {
public:
    virtual ~IData() = default;
};

class IAdapter {
public:
    virtual ~IAdapter() = default;
    virtual void Bind(IView* view, IData* data) = 0;
};

/// The base of an adapter: write the typed `Bind`. The untyped one converts and forwards; a value of another type
/// throws `std::bad_cast`, and an empty one passes as empty.
template <std::derived_from<IView> TView, std::derived_from<IData> TData>
class IAdapterOf : public IAdapter {
public:
    using View = TView;
    using Data = TData;

    virtual void Bind(TView* view, TData* data) = 0;

    void Bind(IView* view, IData* data) final { Bind(Convert<TView>(view), Convert<TData>(data)); }

private:
    template <class T, class Base>
    static T* Convert(Base* value) {
        if (!value) {
            return nullptr;
        }
        return &dynamic_cast<T&>(*value);
    }
};

/// An adapter class the hub can build: an `IAdapterOf` with a public parameterless constructor.
template <class T>
concept AdapterClass =
    std::derived_from<T, IAdapter> && std::default_initializable<T> && !std::is_abstract_v<T> && requires {
        typename T::View;
        typename T::Data;
    };

/// The table of adapters. Each feature's `Register` declares its own adapters; `Initialize`, run by the start-up
/// wave after the code is loaded, builds one of each. Lookup is by the exact classes of view and data: a subclass is
/// not served by its base class's adapter.
class AdapterHub {
public:
    template <AdapterClass T>
    static void Declare() {
        Declared().push_back(
            {typeid(typename T::View), typeid(typename T::Data), [] { return std::make_unique<T>(); }});
    }

    /// Builds the table afresh from the declared adapters. A pair declared twice throws, leaving the pairs before it
    /// usable.
    static void Initialize();

    /// Runs the adapter for the classes of `view` and `data`. Empty arguments throw `std::invalid_argument`; a pair
    /// without an adapter throws "Adapter with view {0} and data {1} not found".
    static void Bind(IView* view, IData* data);

private:
    struct Declaration {
        std::type_index view;
        std::type_index data;
        std::function<std::unique_ptr<IAdapter>()> make;
    };
    using Key = std::pair<std::type_index, std::type_index>;

    static std::vector<Declaration>& Declared();
    static std::map<Key, std::unique_ptr<IAdapter>>& Adapters();
};

}  // namespace Brackwell::Runtime::Adapter
