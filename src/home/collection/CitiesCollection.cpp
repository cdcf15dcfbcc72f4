/*
 * Moves the home screen between the cities reached so far and keeps the city list in step. Arrow
 * presses and list clicks both end in MoveTo, which hands the old and new index to
 * HomeBuildingManager and turns building on just for the current city. The list view makes one
 * CityRow per city name, and each CityRow fills a CitiesCollectionItem and picks its look when the
 * list sets it up. A click on an unlocked row runs the row's action first and then the shared
 * onItemClicked notice, which repaints the enabled rows.
 */
#include "home/collection/CitiesCollection.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/IVibration.h"
#include "framework/services/Service.h"
#include "home/buildings/HomeBuildingManager.h"
#include "home/buildings/UIHomeBuilding.h"
#include "net/config/GameConfigs.h"
#include "net/data/Database.h"
#include "session/helpers/Toast.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace Tavimo::Runtime::CityCollection {

// Worked out afresh from the stored brick count on each call, so the result can move on while a
// screen is open; activeCityIndex does not follow it by itself.
int CitiesCollection::CurrentCityIndex() {
    return HomeBuildingManager::HomeBuildingCfg().GetCurrentCityIndex(Database::BuildingBrick());
}

void CitiesCollection::Initialize() {
    activeCityIndex = CurrentCityIndex();
}

// Turning the arrows on here also covers a delay that was cut short before it could do so.
void CitiesCollection::OnEnable() {
    activeCityIndex = CurrentCityIndex();
    SetArrowsInteractable(true);
}

// Leaving while another city is shown puts the current one back and enables building again. Unlike
// MoveTo, this starts no arrow delay.
void CitiesCollection::OnDisable() {
    const int current = CurrentCityIndex();
    if (activeCityIndex != current) {
        if (HomeBuildingManager* manager = HomeBuildingManager::Instance()) {
            manager->Initialize(activeCityIndex, current);
        }
        activeCityIndex = current;
        if (UIHomeBuilding* screen = UIHomeBuilding::Instance()) {
            screen->EnableBuilding();
        }
    }
}

void CitiesCollection::SetArrowsInteractable(bool on) {
    for (const auto* arrow : {&nextCityButton, &prevCityButton}) {
        if (*arrow) {
            (*arrow)->SetInteractable(on);
        }
    }
}

// MoveTo passes 0.5 seconds, during which the arrows take no press, so quick taps do not pile up
// moves.
Engine::Routine CitiesCollection::IEButtonDelay(float delay) {
    SetArrowsInteractable(false);
    co_await Engine::Seconds(delay);
    SetArrowsInteractable(true);
}

void CitiesCollection::MoveTo(int index) {
    StartRoutine(IEButtonDelay(ButtonDelay));
    if (HomeBuildingManager* manager = HomeBuildingManager::Instance()) {
        // activeCityIndex must still hold the old city here, as it is the first argument; it is
        // updated only after this call.
        manager->Initialize(activeCityIndex, index);
    }
    activeCityIndex = index;
    if (UIHomeBuilding* screen = UIHomeBuilding::Instance()) {
        // Bricks go to the current city, so any other city is shown with building disabled.
        if (activeCityIndex == CurrentCityIndex()) {
            screen->EnableBuilding();
        } else {
            screen->DisableBuilding();
        }
    }
}

void CitiesCollection::OnShowNextCity() {
    // With current city 3, a press at 2 moves to 3, while a press at 3 stays and shows the toast.
    if (activeCityIndex >= CurrentCityIndex()) {
        Brackwell::Runtime::Service<IToast>::Impl().DisplayMessage(NoNextCityMessage());
        return;
    }
    MoveTo(activeCityIndex + 1);
}

void CitiesCollection::OnShowPreviousCity() {
    if (activeCityIndex <= 0) {
        Brackwell::Runtime::Service<IToast>::Impl().DisplayMessage(FIRST_CITY_TOAST);
        return;
    }
    MoveTo(activeCityIndex - 1);
}

std::string CitiesCollection::NoNextCityMessage() {
    if (HomeBuildingManager::isAllCitiesCompleted) {
        return ALL_CITIES_TOAST;
    }
    std::string name;
    if (HomeBuildingManager* manager = HomeBuildingManager::Instance()) {
        const std::vector<std::string> names = manager->CitiesNameSortByIndex();
        const int current = CurrentCityIndex();
        // The index comes from the brick count and the names from the manager, so it is checked
        // against the list; out of range leaves the name empty and the general message is used.
        if (current >= 0 && current < static_cast<int>(names.size())) {
            name = names[static_cast<size_t>(current)];
        }
    }
    return name.empty() ? "Finish this city to open the next" : "Finish " + name + " to open the next city";
}

void CitiesCollection::ShowCityByIndex(int index) {
    // With current city 3 and city 1 shown, 0, 2 and 3 are accepted, while -1, 1 and 4 are
    // ignored.
    if (index < 0 || index > CurrentCityIndex() || index == activeCityIndex) {
        return;
    }
    MoveTo(index);
}

bool CitiesCollectionItem::IsUnlocked() const {
    return CitiesCollection::CurrentCityIndex() >= index;
}

// Sets the content but not the colour or lock, so the caller must pick a look afterwards, as a
// reused row still has that of its previous city.
void CitiesCollectionItem::SetupItem(int cityIndex, std::string name, ClickAction action) {
    index = cityIndex;
    cityName = std::move(name);
    if (itemName) {
        itemName->SetText(cityName);
    }
    // One action: a row is set up again each time it comes into sight.
    onClickAction = std::move(action);
}

void CitiesCollectionItem::SetLook(Engine::Color color, bool locked) {
    if (itemImage) {
        itemImage->SetColor(color);
    }
    if (lockIcon) {
        lockIcon->SetActive(locked);
    }
}

void CitiesCollectionItem::SetSelectedVisual() {
    SetLook(selectedColor, false);
}

void CitiesCollectionItem::SetNormalVisual() {
    SetLook(normalColor, false);
}

void CitiesCollectionItem::SetDisabledVisual() {
    SetLook(disabledColor, true);
}

// Rows listen only while enabled; a row that misses a click gets the right look from
// CityRow::Setup when it is next set up.
void CitiesCollectionItem::OnEnable() {
    onItemClicked.Subscribe(*this, [this](int clicked) { OnItemClicked(clicked); });
}

void CitiesCollectionItem::OnDisable() {
    onItemClicked.Unsubscribe(*this);
}

void CitiesCollectionItem::OnItemClicked(int clickedIndex) {
    // A locked row keeps its disabled look whichever row was clicked.
    if (!IsUnlocked()) {
        return;
    }
    if (clickedIndex == index) {
        SetSelectedVisual();
    } else {
        SetNormalVisual();
    }
}

// Turns the lock to +10 degrees in 0.03 s, swings it six times between -10 and +10 at 0.06 s each,
// then returns it to 0 in 0.03 s: 0.42 s in all. Without a lock icon the sequence is empty.
Engine::Sequence CitiesCollectionItem::LockEffect() {
    Engine::Sequence shake;
    if (!lockIcon) {
        return shake;
    }
    Engine::Transform& lock = lockIcon->GetTransform();
    // Starts from upright, since a shake stopped halfway leaves the lock tilted.
    lock.SetLocalEulerAngles({0, 0, 0});
    shake.Append(Engine::Tweens::LocalRotate(lock, {0, 0, SHAKE_ANGLE}, SHAKE_EDGE_SECONDS));
    float angle = -SHAKE_ANGLE;
    for (int swing = 0; swing < SHAKE_SWINGS; ++swing) {
        shake.Append(Engine::Tweens::LocalRotate(lock, {0, 0, angle}, SHAKE_SWING_SECONDS));
        angle = -angle;
    }
    shake.Append(Engine::Tweens::LocalRotate(lock, {0, 0, 0}, SHAKE_EDGE_SECONDS));
    // Names the same transform that OnPointerClick passes to Kill, which ties the shake to the
    // lock.
    shake.SetTarget(lock);
    return shake;
}

void CitiesCollectionItem::OnPointerClick(const Engine::UI::PointerData& /*pointer*/) {
    if (!IsUnlocked()) {
        Brackwell::Runtime::Service<Brackwell::Runtime::IVibration>::Impl().Failure();
        if (lockIcon) {
            Engine::Tweens::Kill(lockIcon->GetTransform());
        }
        LockEffect();
        return;
    }
    // Copied first: the action may set the row up again.
    const ClickAction action = onClickAction;
    // The index is copied for the same reason: the action scrolls the list, and a row given
    // another city meanwhile would announce that city below. The name is passed as a temporary
    // copy, so it outlives a change to cityName.
    const int clicked = index;
    if (action) {
        action(clicked, std::string(cityName));
    }
    onItemClicked(clicked);
}

namespace {

/// A row of the city list: the city's number and name, and what a click on it does.
class CityRow : public Leaderboard::CustomListView::SimpleCellData<CitiesCollectionItem> {
public:
    CityRow(int index, std::string name, CitiesCollectionItem::ClickAction action)
        : index(index), name(std::move(name)), action(std::move(action)) {}

protected:
    void Setup(CitiesCollectionItem* row) override {
        if (!row) {
            return;
        }
        // Must come before IsUnlocked, which compares the index stored by this call.
        row->SetupItem(index, name, action);
        const CitiesCollection* collection = CitiesCollection::Instance.Get();
        if (!row->IsUnlocked()) {
            // Locked is tested first, so a locked row cannot look selected. Without a collection,
            // city 0 counts as the shown one.
            row->SetDisabledVisual();
        } else if (index == (collection ? collection->ActiveCityIndex() : 0)) {
            row->SetSelectedVisual();
        } else {
            row->SetNormalVisual();
        }
    }

private:
    int index;
    std::string name;
    CitiesCollectionItem::ClickAction action;
};

}  // namespace

void CitiesCollectionListView::OnEnable() {
    HomeBuildingManager* manager = HomeBuildingManager::Instance();
    if (!manager) {
        return;
    }
    // Rebuilt each time the list opens, so the selected row and the name label match the city now
    // shown. Scrolling comes after, once the rows exist.
    Setup(manager->CitiesNameSortByIndex());
    if (CitiesCollection* collection = CitiesCollection::Instance.Get()) {
        ScrollTo(collection->ActiveCityIndex());
    }
}

void CitiesCollectionListView::Setup(const std::vector<std::string>& citiesName) {
    if (!list) {
        return;
    }
    CitiesCollection* collection = CitiesCollection::Instance.Get();
    const int active = collection ? collection->ActiveCityIndex() : 0;
    // The rows keep the action and run it later, so it holds a reference to test before use and
    // looks up the collection at the time of the click.
    Engine::Ref<CitiesCollectionListView> self(this);
    auto action = [self](int index, const std::string& name) {
        if (CitiesCollection* cities = CitiesCollection::Instance.Get()) {
            cities->ShowCityByIndex(index);
        }
        if (self && self->currentCityNameLabel) {
            self->currentCityNameLabel->SetText(name);
        }
        if (self) {
            self->ScrollTo(index);
        }
    };
    // Without this, opening the list again would add every city a second time.
    list->data.clear();
    for (size_t i = 0; i < citiesName.size(); ++i) {
        std::string name = citiesName[i];
        // The lambda takes unsigned char because toupper is undefined for negative values, which
        // plain char can give for bytes above 127.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
        // The label is set before the name is moved into its row, as the string must not be relied
        // on afterwards.
        if (static_cast<int>(i) == active && currentCityNameLabel) {
            currentCityNameLabel->SetText(name);
        }
        list->data.push_back(std::make_shared<CityRow>(static_cast<int>(i), std::move(name), action));
    }
    list->Initialize();
}

void CitiesCollectionListView::ScrollTo(int index) {
    if (list) {
        list->JumpTo(index, Brackwell::Runtime::Lists::Align::Start, 0);
    }
}

std::vector<CitiesCollectionItem*> CitiesCollectionListView::Items() const {
    std::vector<CitiesCollectionItem*> shown;
    if (list) {
        for (const auto& row : list->Cells()) {
            // Cells whose view is empty or of another type are left out, so a position in the
            // result need not be a city index; use Index() for that.
            if (auto* item = dynamic_cast<CitiesCollectionItem*>(row.view.Get())) {
                shown.push_back(item);
            }
        }
    }
    return shown;
}

// Only switches the board on, so a second press leaves it open; CityListCloseButton switches it
// off.
void CityListToggleButton::ToggleList() {
    if (citiesListBoard) {
        citiesListBoard->SetActive(true);
    }
}

void CityListCloseButton::OnPointerClick(const Engine::UI::PointerData& /*pointer*/) {
    if (citiesListBoard) {
        citiesListBoard->SetActive(false);
    }
}

}  // namespace Tavimo::Runtime::CityCollection
