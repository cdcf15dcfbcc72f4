#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Notice.h"
#include "engine/tweens/Ease.h"
#include "engine/ui/EventSystem.h"
#include "shop/scroller/AdvanceScrollView.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

/// The small parts that the clan screens are put together from.
namespace Tavimo::Runtime::Clan {

/// Other players' texts as a label shows them: at most `characters` characters, cut between two characters and
/// ended with an ellipsis when longer. Labels showing them keep markup off.
std::string Shortened(std::string_view text, size_t characters);
/// Characters, not bytes.
size_t CharacterCount(std::string_view text);
/// Without surrounding white space.
std::string_view Trimmed(std::string_view text);

/// The player's user code.
int MyUserCode();
void Toast(const std::string& text);
/// Puts logo `logoId` into `image`; false, leaving the picture, when the logo table has no such logo.
bool ShowLogo(Engine::UI::Image* image, int logoId);

/// A spinner: shown, it steps round (its picture carries the turning); hidden, it stops.
class UILoading : public Engine::Component {
public:
    void Display();
    void Hide();

private:
    Engine::Ref<Engine::Object> targetDisplay;

    DESCRIBE(UILoading, (), (targetDisplay))
};

class IUIHighlighter {
public:
    virtual ~IUIHighlighter() = default;
    virtual void DoHighlight() = 0;
    virtual void DoUnhighlight() = 0;
};

/// Puts one of two pictures into its image.
class ReplaceSpriteHighlighter : public Engine::Component, public IUIHighlighter {
public:
    void DoHighlight() override;
    void DoUnhighlight() override;

private:
    std::string highlightSprite;
    std::string unHighlightSprite;
    Engine::Ref<Engine::UI::Image> targetImage;

    DESCRIBE(ReplaceSpriteHighlighter, (), (highlightSprite, unHighlightSprite, targetImage))
};

/// Shows its target while highlighted.
class ToggleActiveHighlighter : public Engine::Component, public IUIHighlighter {
public:
    void DoHighlight() override;
    void DoUnhighlight() override;

private:
    Engine::Ref<Engine::Object> target;

    DESCRIBE(ToggleActiveHighlighter, (), (target))
};

/// A tab's button: its highlighters are those below it.
class TabButton : public Engine::Component {
public:
    void SetActiveHighlight(bool on);
    /// Bound to its button.
    void Click() { OnClick(); }

    Engine::Notice<> OnClick;

    DESCRIBE(TabButton, (), (Click))
};

/// A bar of tabs, each a button and the panel it shows; one is selected at a time.
class TabManager : public Engine::Component {
public:
    struct Tab {
        Engine::Ref<TabButton> tabButton;
        Engine::Ref<Engine::Object> tabView;
        DESCRIBE(Tab, (), (tabButton, tabView))
    };

    /// Selecting the selected tab selects it again.
    void SelectTab(size_t index);
    void SelectTabIndex(int index) { SelectTab(static_cast<size_t>(index)); }
    int SelectedIndex() const { return selected; }

protected:
    void OnStart() override;

private:
    void Deselect(size_t index);

    std::vector<Tab> tabs;
    int defaultSelectedTabIndex = 0;
    int selected = -1;

    DESCRIBE(TabManager, (), (tabs, defaultSelectedTabIndex))
};

/// Shrinks a little while pressed.
class ScaleOnClick : public Engine::Component, public Engine::UI::IPointerDown, public Engine::UI::IPointerUp {
public:
    void OnPointerDown(const Engine::UI::PointerData& pointer) override;
    void OnPointerUp(const Engine::UI::PointerData& pointer) override;

protected:
    void OnCreate() override;

private:
    void ScaleTo(float factor);

    float scaleFactor = 0.94f;
    float duration = 0.08f;
    Engine::Ease ease = Engine::Ease::OutQuad;
    Engine::Vector3 originScale{1, 1, 1};

    DESCRIBE(ScaleOnClick, (), (scaleFactor, duration, ease))
};

/// Steps through a row of items, one shown at a time by the view on `viewTransform`. A validator may refuse an
/// item: the selection then stays, and `OnInvalidSelected` names the refused index.
class UIItemsCarousel : public Engine::Component {
public:
    void Select(int index);
    void SelectNext();
    void SelectPrev();
    int SelectedIndex() const { return selectedIndex; }
    /// Selects `index` held within the items.
    void SetSelectedIndex(int index);

    Engine::Notice<int> OnInvalidSelected;

protected:
    virtual int Size() const = 0;
    virtual bool CanSelect(int index) const = 0;
    virtual void ShowItem(int index) = 0;

    Engine::Ref<Engine::Object> viewTransform;
    bool loop = false;
    int selectedIndex = 0;

    DESCRIBE(UIItemsCarousel, (), (viewTransform, loop, SelectNext, SelectPrev))
};

template <class T>
class IView {
public:
    virtual ~IView() = default;
    virtual void Setup(const T& item) = 0;
};

/// A carousel of `T`: items from a provider, choice rules from a validator (none: everything may be chosen).
template <class T>
class ItemsCarousel : public UIItemsCarousel {
public:
    struct Provider {
        std::function<int()> size;
        std::function<T(int)> get;
    };
    using Validator = std::function<bool(const T&)>;

    void Setup(Provider items, int defaultSelectedIndex, Validator validator = nullptr) {
        provider = std::move(items);
        check = std::move(validator);
        Select(defaultSelectedIndex);
    }
    T SelectedItem() const { return provider.get(selectedIndex); }
    T Item(int index) const { return provider.get(index); }

protected:
    int Size() const override { return provider.size ? provider.size() : 0; }
    bool CanSelect(int index) const override { return !check || check(provider.get(index)); }
    void ShowItem(int index) override {
        if (auto* view = viewTransform ? viewTransform->GetComponent<IView<T>>() : nullptr) {
            view->Setup(provider.get(index));
        }
    }

private:
    Provider provider;
    Validator check;
};

/// A row of a clan list, showing cell data of type `T`.
template <class T>
class ClanCellView : public Engine::Component, public Scroller::ICellView {
public:
    std::string CellIdentifier() const override { return T::IDENTIFIER; }
    void RefreshCellView() override {}
    Engine::Transform& Transform() override { return GetTransform(); }
    void SetData(const Scroller::CellList& data, int startingIndex) override {
        if (startingIndex >= 0 && startingIndex < static_cast<int>(data.size())) {
            if (auto* item = dynamic_cast<T*>(data[startingIndex].get())) {
                SetData(*item);
            }
        }
    }
    float CellViewSize(const Scroller::ICellData& data) override;

protected:
    virtual void SetData(T& data) = 0;
};

/// The height of the row's own rectangle.
float RowHeight(const Engine::Component& row);

template <class T>
float ClanCellView<T>::CellViewSize(const Scroller::ICellData& data) {
    return dynamic_cast<const T*>(&data) ? RowHeight(*this) : 0;
}

/// Copies the arrangement of one of two layouts onto its own rectangle whenever it is shown: one for players who
/// see the banner ad, one for those who removed ads.
class UINoAdsLayout : public Engine::Component {
protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::Object> noAdsTransform;
    Engine::Ref<Engine::Object> withAdsTransform;

    DESCRIBE(UINoAdsLayout, (), (noAdsTransform, withAdsTransform))
};

void RegisterKit();

}  // namespace Tavimo::Runtime::Clan
