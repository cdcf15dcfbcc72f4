#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/signals/Notice.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/EventSystem.h"
#include "framework/lists/SimpleListView.h"
#include "framework/singletons/MonoSingleton.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine::UI {
class Button;
class Image;
class Label;
class RectTransform;
class ScrollView;
}  // namespace Engine::UI

/// The finished cities, visited again from the building screen: arrows step through them and a list jumps to one.
/// Only the finished cities and the one under construction can be shown.
namespace Tavimo::Runtime::CityCollection {

class CitiesCollection : public Pennick::MonoSingleton<CitiesCollection> {
public:
    static constexpr float ButtonDelay = 0.5f;
    static constexpr const char* FIRST_CITY_TOAST = "This is the first city";
    static constexpr const char* ALL_CITIES_TOAST = "Every city is complete";

    /// The city under construction, or the last one once all are complete.
    static int CurrentCityIndex();
    int ActiveCityIndex() const { return activeCityIndex; }

    /// An arrow that has no city to go to says why in a toast.
    void OnShowNextCity();
    void OnShowPreviousCity();
    /// Why there is no next city: the one under construction is not finished, or every city is.
    static std::string NoNextCityMessage();
    void ShowCityByIndex(int index);
    void Initialize();
    Engine::Routine IEButtonDelay(float delay);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void MoveTo(int index);
    void SetArrowsInteractable(bool on);

    Engine::Ref<Engine::UI::Button> nextCityButton;
    Engine::Ref<Engine::UI::Button> prevCityButton;
    int activeCityIndex = 0;

    DESCRIBE(CitiesCollection, (), (nextCityButton, prevCityButton, OnShowNextCity, OnShowPreviousCity))
};

/// One row of the city list. A locked row shakes its lock when touched; an unlocked one shows its city.
class CitiesCollectionItem : public Engine::Component,
                             public Engine::UI::IPointerClick,
                             public Brackwell::Runtime::Lists::ICellView {
public:
    static constexpr float SHAKE_ANGLE = 10;
    static constexpr float SHAKE_EDGE_SECONDS = 0.03f;
    static constexpr float SHAKE_SWING_SECONDS = 0.06f;
    static constexpr int SHAKE_SWINGS = 6;

    using ClickAction = std::function<void(int index, const std::string& name)>;

    /// Shows city `cityIndex`; a click on it calls `action`, in place of the one it was set up with before.
    void SetupItem(int cityIndex, std::string name, ClickAction action);
    void SetSelectedVisual();
    void SetNormalVisual();
    void SetDisabledVisual();
    void OnItemClicked(int clickedIndex);
    Engine::Sequence LockEffect();
    bool IsUnlocked() const;
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;

    int Index() const { return index; }
    const std::string& CityName() const { return cityName; }

    static inline Engine::Notice<int> onItemClicked;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetLook(Engine::Color color, bool locked);

    Engine::Ref<Engine::UI::Label> itemName;
    Engine::Ref<Engine::UI::Image> itemImage;
    Engine::Ref<Engine::Object> lockIcon;
    Engine::Color selectedColor = Engine::Color::Hex(0x5CD150);
    Engine::Color normalColor = Engine::Color::Hex(0xFFF4DE);
    Engine::Color disabledColor = Engine::Color::Hex(0xB8B3C8);
    int index = 0;
    std::string cityName;
    ClickAction onClickAction;

    DESCRIBE(CitiesCollectionItem, (), (itemName, itemImage, lockIcon, selectedColor, normalColor, disabledColor))
};

/// The list of every city, with the shown city's name above it. Its rows are those of `list`, the game's recycling
/// list, whose template row is a `CitiesCollectionItem`.
class CitiesCollectionListView : public Engine::Component {
public:
    void Setup(const std::vector<std::string>& citiesName);
    /// Brings the row of city `index` to the top of the list, as far as the list goes.
    void ScrollTo(int index);
    /// The rows in sight, in order.
    std::vector<CitiesCollectionItem*> Items() const;

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::UI::Label> currentCityNameLabel;
    Engine::Ref<Leaderboard::CustomListView::SimpleListView> list;

    DESCRIBE(CitiesCollectionListView, (), (currentCityNameLabel, list))
};

/// Opens the city list.
class CityListToggleButton : public Engine::Component, public Engine::UI::IPointerClick {
public:
    void ToggleList();
    void OnPointerClick(const Engine::UI::PointerData& /*pointer*/) override { ToggleList(); }

private:
    Engine::Ref<Engine::Object> citiesListBoard;

    DESCRIBE(CityListToggleButton, (), (citiesListBoard))
};

/// Closes the city list.
class CityListCloseButton : public Engine::Component, public Engine::UI::IPointerClick {
public:
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;

private:
    Engine::Ref<Engine::Object> citiesListBoard;

    DESCRIBE(CityListCloseButton, (), (citiesListBoard))
};

}  // namespace Tavimo::Runtime::CityCollection
