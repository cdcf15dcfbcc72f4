#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "engine/ui/EventSystem.h"
#include "framework/lists/SimpleListView.h"

#include <memory>

namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

namespace Tavimo::Runtime::Leaderboard {

/// How opaque a quick-scroll button is at a scroll position (1 the top, 0 the bottom), given the anchor where it is
/// fully shown.
class IQuickScrollType : public Engine::Record {
public:
    virtual float CalculateOpacity(float currentPos, float anchorPos, float showOpa, float hideOpa) const = 0;

    DESCRIBE(IQuickScrollType, (), ())
};

/// Fully shown at or below the anchor, fading out towards the top.
class QuickScrollToTopType : public IQuickScrollType {
public:
    float CalculateOpacity(float currentPos, float anchorPos, float showOpa, float hideOpa) const override;

    DESCRIBE(QuickScrollToTopType, (IQuickScrollType), ())
};

/// Fully shown down to as far above the bottom as the anchor lies below the top, fading out towards the bottom.
class QuickScrollToBottomType : public IQuickScrollType {
public:
    float CalculateOpacity(float currentPos, float anchorPos, float showOpa, float hideOpa) const override;

    DESCRIBE(QuickScrollToBottomType, (IQuickScrollType), ())
};

/// Fades a quick-scroll button as its list scrolls: the button stands out where a quick scroll would help. The
/// anchor lies 100 × (1 − `anchorPosition`) rows from the edge, as a normalized position of the list. Pointing at
/// a visible button shows it fully.
class QuickScrollButtonDisplay : public Engine::Component,
                                 public Engine::UI::IPointerEnter,
                                 public Engine::UI::IPointerExit {
public:
    void OnPointerEnter(const Engine::UI::PointerData& pointer) override;
    void OnPointerExit(const Engine::UI::PointerData& pointer) override;
    /// The opacity at the list's current position; the hidden one while the list has no rows.
    float Opacity() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(float opacity);
    void Follow();

    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<Engine::UI::Label> text;
    Engine::Ref<CustomListView::SimpleListView> listView;
    std::shared_ptr<IQuickScrollType> scrollType;
    float anchorPosition = 0.9f;
    float showOpacity = 0.8f;
    float hideOpacity = 0.2f;
    Engine::Subscription following;

    DESCRIBE(QuickScrollButtonDisplay, (),
             (image, text, listView, scrollType, anchorPosition, showOpacity, hideOpacity))
};

}  // namespace Tavimo::Runtime::Leaderboard
