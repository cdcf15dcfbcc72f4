#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Sequence.h"
#include "framework/lists/SimpleListView.h"
#include "framework/serialization/Wrapper.h"
#include "shop/pass/TavimoPassData.h"

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace Tavimo::Runtime::UI {
class SimpleSlider;
}

namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

namespace Tavimo::Runtime::Iap {

class ITavimoPassItem;

/// The highlight behind the tier in progress: shown on it, hidden on the others. Its transitions only set the look
/// they start from, so the highlight follows the tier in progress when cells are bound.
class BackgroundSpriteTransition : public Engine::Component {
public:
    void SetNormalCellView();
    void SetCurrentCellView();
    Engine::Sequence CurrentToNormal(float duration, Engine::Ease easeFill, Engine::Ease easeColor);
    Engine::Sequence NormalToCurrent(float duration, Engine::Ease easeFill, Engine::Ease easeColor);

private:
    Engine::Ref<Engine::UI::Image> bg;

    DESCRIBE(BackgroundSpriteTransition, (), (bg))
};

/// A tier's row: its number and marker, its three lane items and the highlight of the tier in progress. It reads
/// the screen's replay state through the tier's `ScrollExpData`.
class TavimoPassCellViewBase : public Engine::Component, public Brackwell::Runtime::Lists::ICellView {
public:
    void SetData(const std::shared_ptr<CellPassData>& cellData, int index);
    /// Items of a tier that was locked when bound and is reached now become claimable.
    void RefreshCellView();
    /// Fills the tier's marker.
    void OnIncreaseScroll(float duration, Engine::Ease ease);
    Engine::Sequence ConvertToCurrentView(float duration);
    Engine::Sequence ConvertToNormalView(float duration);
    float CellViewSize() const { return cellSize; }
    int TavimoPassIndex() const { return tavimoPassIndex; }
    /// The lane item of a reward kind; null when the cell has none.
    ITavimoPassItem* Item(std::type_index kind) const;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void MapItems();
    void ReleaseGifts();

    std::vector<InterfaceWrapper::Runtime::Wrapper<ITavimoPassItem>> items;
    Engine::Ref<UI::SimpleSlider> slider;
    Engine::Ref<Engine::UI::Label> levelText;
    Engine::Ref<Engine::UI::Image> levelBg;
    Engine::Ref<BackgroundSpriteTransition> bgTransition;
    float cellSize = 240;

    std::map<std::type_index, ITavimoPassItem*> tavimoPassItems;
    std::shared_ptr<CellPassData> cellPassData;
    bool hasLock = false;
    int tavimoPassIndex = 0;

    DESCRIBE(TavimoPassCellViewBase, (), (items, slider, levelText, levelBg, bgTransition, cellSize))
};

/// The cell of the first tier, of a middle one and of the last: the same row in templates of their own.
template <class T>
class MonoTavimoPassCellView : public TavimoPassCellViewBase {};

class FirstTavimoPassCellView : public MonoTavimoPassCellView<FirstCellPassData> {
    DESCRIBE(FirstTavimoPassCellView, (TavimoPassCellViewBase), ())
};
class TavimoPassCellView : public MonoTavimoPassCellView<CellPassData> {
    DESCRIBE(TavimoPassCellView, (TavimoPassCellViewBase), ())
};
class LastTavimoPassCellView : public MonoTavimoPassCellView<LastCellPassData> {
    DESCRIBE(LastTavimoPassCellView, (TavimoPassCellViewBase), ())
};

/// A tier as a row of the list, shown by the cell view of its kind.
std::shared_ptr<Brackwell::Runtime::Lists::ICellData> PassRow(std::shared_ptr<CellPassData> cell);

void RegisterPassCells();

}  // namespace Tavimo::Runtime::Iap
