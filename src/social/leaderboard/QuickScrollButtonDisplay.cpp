/*
 * Sets a button's opacity from its list's scroll position. Each scroll event runs Follow, which
 * computes the opacity through the chosen scroll type and writes it to image and text; pointing at
 * the button overrides it until the pointer leaves or the list scrolls.
 */
#include "social/leaderboard/QuickScrollButtonDisplay.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace Tavimo::Runtime::Leaderboard {

float QuickScrollToTopType::CalculateOpacity(float currentPos, float anchorPos, float showOpa, float hideOpa) const {
    // Also keeps the division below away from a zero 1 - anchorPos.
    if (anchorPos > 0.999f) {
        return showOpa;
    }
    if (currentPos >= 1) {
        return hideOpa;
    }
    if (currentPos <= anchorPos) {
        return showOpa;
    }
    // Linear between anchor and top: anchor 0.9, position 0.95 and opacities 0.8 and 0.2 give 0.8
    // - 0.5 × 0.6 = 0.5.
    return showOpa - (currentPos - anchorPos) / (1 - anchorPos) * (showOpa - hideOpa);
}

float QuickScrollToBottomType::CalculateOpacity(float currentPos, float anchorPos, float showOpa, float hideOpa) const {
    const float reach = 1 - anchorPos;
    if (reach < 0.001f) {
        return showOpa;
    }
    if (currentPos <= 0) {
        return hideOpa;
    }
    if (currentPos >= reach) {
        return showOpa;
    }
    return hideOpa + currentPos / reach * (showOpa - hideOpa);
}

void QuickScrollButtonDisplay::OnCreate() {
    anchorPosition = std::clamp(anchorPosition, 0.0f, 1.0f);
    showOpacity = std::clamp(showOpacity, 0.0f, 1.0f);
    hideOpacity = std::clamp(hideOpacity, 0.0f, 1.0f);
}

void QuickScrollButtonDisplay::OnEnable() {
    if (listView) {
        if (auto* scroll = listView->GetComponent<Engine::UI::ScrollView>()) {
            following = scroll->ValueChanged.Subscribe(*this, [this](Engine::Vector2) { Follow(); });
        }
    }
    // Sets the opacity at once, without waiting for the first scroll.
    Follow();
}

void QuickScrollButtonDisplay::OnDisable() {
    following.Unsubscribe();
}

float QuickScrollButtonDisplay::Opacity() const {
    if (!listView || !scrollType || listView->data.empty()) {
        return hideOpacity;
    }
    const float scrollable = listView->ScrollableSize();
    const float position = scrollable > 0 ? 1 - listView->Position() / scrollable : 1;
    // An anchorPosition of 0.9 means 10 rows: 200 rows give 0.95, 20 give 0.5. Under 10 rows the
    // result is negative, which the scroll types still accept.
    const float anchor = 1 - 100 * (1 - anchorPosition) / static_cast<float>(listView->data.size());
    return scrollType->CalculateOpacity(position, anchor, showOpacity, hideOpacity);
}

void QuickScrollButtonDisplay::Follow() {
    Apply(Opacity());
}

void QuickScrollButtonDisplay::Apply(float opacity) {
    if (image) {
        Engine::Color color = image->GetColor();
        color.a = opacity;
        image->SetColor(color);
    }
    if (text) {
        Engine::Color color = text->GetColor();
        color.a = opacity;
        text->SetColor(color);
    }
}

void QuickScrollButtonDisplay::OnPointerEnter(const Engine::UI::PointerData& /*pointer*/) {
    // The 0.01 margin keeps a button at its hidden opacity, or a hair above it, from lighting up.
    if (image && image->GetColor().a > hideOpacity + 0.01f) {
        Apply(showOpacity);
    }
}

void QuickScrollButtonDisplay::OnPointerExit(const Engine::UI::PointerData& /*pointer*/) {
    Follow();
}

}  // namespace Tavimo::Runtime::Leaderboard
