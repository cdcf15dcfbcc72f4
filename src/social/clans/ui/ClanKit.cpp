/*
 * Gives the clan screens their shared parts: text trimming and shortening, logo and toast helpers,
 * tabs, press scaling, an item carousel and a layout switch. A click on a tab reaches its
 * TabManager through the button's notice; the manager then switches panels and has the button tell
 * its highlighters. The carousel funnels each way of choosing an item through Select, which alone
 * checks the range and the validator before it changes the selection. Object references are
 * checked before use, so a part left unassigned is skipped.
 */
#include "social/clans/ui/ClanKit.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/Service.h"
#include "net/data/Database.h"
#include "net/data/UserDataManager.h"
#include "session/helpers/Toast.h"
#include "social/clans/ClanLogoManifest.h"

#include <algorithm>

namespace Tavimo::Runtime::Clan {

namespace {

// In UTF-8 the second and later bytes of a character have the top bits 10. For "é", stored as C3
// A9, A9 & C0 gives 80, so only C3 is counted as a character.
bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

constexpr std::string_view ELLIPSIS = "\u2026";

}  // namespace

size_t CharacterCount(std::string_view text) {
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char byte) { return !IsContinuation(byte); }));
}

// The limit counts code points and the ellipsis comes on top of it. "Ünal" with a limit of 2 has
// its cut at byte 3, where the third character starts, giving "Ün" and the ellipsis.
std::string Shortened(std::string_view text, size_t characters) {
    if (CharacterCount(text) <= characters) {
        return std::string(text);
    }
    size_t seen = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        if (!IsContinuation(text[at]) && seen++ == characters) {
            return std::string(text.substr(0, at)) + std::string(ELLIPSIS);
        }
    }
    return std::string(text);
}

// The result is a view into the caller's text, so that text must outlive it. For "  ab " the first
// kept index is 2 and the last is 3, which gives a length of 2. Text of nothing but blanks gives
// an empty view.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\n\r\f\v";
    const size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

int MyUserCode() {
    return Veltra::Mosswork::UserData::Data::UserDataManager::Instance().clientData.userInfo.code;
}

void Toast(const std::string& text) {
    Brackwell::Runtime::Service<IToast>::Impl().DisplayMessage(text);
}

// With a null image this only tells whether the logo exists.
bool ShowLogo(Engine::UI::Image* image, int logoId) {
    const LogoPtr logo = ClanLogoManifest::Default().Get(logoId);
    if (!logo) {
        return false;
    }
    if (image) {
        image->SetSprite(logo->sprite);
    }
    return true;
}

void UILoading::Display() {
    // The rotation is reset first, so the spinner begins from the same angle each time.
    if (targetDisplay) {
        targetDisplay->GetTransform().SetLocalEulerAngles({0, 0, 0});
    }
    GetObject().SetActive(true);
}

void UILoading::Hide() {
    GetObject().SetActive(false);
}

void ReplaceSpriteHighlighter::DoHighlight() {
    if (targetImage) {
        targetImage->SetSprite(highlightSprite);
    }
}

void ReplaceSpriteHighlighter::DoUnhighlight() {
    if (targetImage) {
        targetImage->SetSprite(unHighlightSprite);
    }
}

void ToggleActiveHighlighter::DoHighlight() {
    if (target) {
        target->SetActive(true);
    }
}

void ToggleActiveHighlighter::DoUnhighlight() {
    if (target) {
        target->SetActive(false);
    }
}

void TabButton::SetActiveHighlight(bool on) {
    for (IUIHighlighter* highlighter : GetObject().GetComponentsInChildren<IUIHighlighter>(true)) {
        if (on) {
            highlighter->DoHighlight();
        } else {
            highlighter->DoUnhighlight();
        }
    }
}

// Every tab is switched off before the default one is chosen, so the bar starts from a known state
// whatever was left active. The click handlers hold positions in `tabs`, so the order must not
// change after this.
void TabManager::OnStart() {
    selected = -1;
    for (size_t index = 0; index < tabs.size(); ++index) {
        if (tabs[index].tabButton) {
            tabs[index].tabButton->OnClick.Subscribe(*this, [this, index] { SelectTab(index); });
        }
        Deselect(index);
    }
    SelectTabIndex(defaultSelectedTabIndex);
}

void TabManager::Deselect(size_t index) {
    if (tabs[index].tabButton) {
        tabs[index].tabButton->SetActiveHighlight(false);
    }
    if (tabs[index].tabView) {
        tabs[index].tabView->SetActive(false);
    }
}

// A negative index passed to SelectTabIndex becomes a huge size_t and is refused here, leaving the
// selection as it was. Choosing the selected tab again switches its panel off and on.
void TabManager::SelectTab(size_t index) {
    if (index >= tabs.size()) {
        return;
    }
    if (selected >= 0) {
        Deselect(static_cast<size_t>(selected));
    }
    selected = static_cast<int>(index);
    if (tabs[index].tabButton) {
        tabs[index].tabButton->SetActiveHighlight(true);
    }
    if (tabs[index].tabView) {
        tabs[index].tabView->SetActive(true);
    }
}

// The resting scale is taken once. ScaleTo multiplies this value and not the current scale, so
// quick repeated presses cannot shrink the object further and further.
void ScaleOnClick::OnCreate() {
    originScale = GetTransform().LocalScale();
}

void ScaleOnClick::ScaleTo(float factor) {
    Engine::Tweens::Complete(GetTransform(), false);
    Engine::Tweens::Scale(GetTransform(), originScale * factor, duration).SetEase(ease).SetTarget(GetTransform());
}

void ScaleOnClick::OnPointerDown(const Engine::UI::PointerData&) {
    ScaleTo(scaleFactor);
}

void ScaleOnClick::OnPointerUp(const Engine::UI::PointerData&) {
    ScaleTo(1);
}

void UIItemsCarousel::Select(int index) {
    if (index < 0 || index >= Size()) {
        return;
    }
    // A refused index leaves the selection alone. Stepping does not jump over refused items: from
    // 2, with 3 refused, each SelectNext asks for 3 again.
    if (!CanSelect(index)) {
        OnInvalidSelected(index);
        return;
    }
    selectedIndex = index;
    ShowItem(index);
}

// The empty check also guards the modulo below against a division by zero.
void UIItemsCarousel::SelectNext() {
    if (Size() == 0) {
        return;
    }
    if (loop) {
        Select((selectedIndex + 1) % Size());
    } else if (selectedIndex < Size() - 1) {
        Select(selectedIndex + 1);
    }
}

void UIItemsCarousel::SelectPrev() {
    if (Size() == 0) {
        return;
    }
    if (loop) {
        // Adding Size() before subtracting keeps the value from going negative: with 5 items,
        // index 0 goes to (0 + 4) % 5 = 4.
        Select((selectedIndex + Size() - 1) % Size());
    } else if (selectedIndex > 0) {
        Select(selectedIndex - 1);
    }
}

void UIItemsCarousel::SetSelectedIndex(int index) {
    // The inner max keeps the upper bound from falling below 0 in an empty carousel, which
    // std::clamp does not allow. Select then refuses index 0.
    Select(std::clamp(index, 0, std::max(0, Size() - 1)));
}

float RowHeight(const Engine::Component& row) {
    const auto* rect = dynamic_cast<const Engine::UI::RectTransform*>(&row.GetTransform());
    return rect ? rect->Size().y : 0;
}

// The choice is made on each enabling, so a change of NoAds while the object is visible shows only
// the next time it is enabled. If either side has no RectTransform, nothing is copied.
void UINoAdsLayout::OnEnable() {
    const Engine::Object* source = Database::NoAds() ? noAdsTransform.Get() : withAdsTransform.Get();
    auto* from = source ? dynamic_cast<const Engine::UI::RectTransform*>(&source->GetTransform()) : nullptr;
    auto* to = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    if (!from || !to) {
        return;
    }
    to->SetAnchors(from->AnchorMin(), from->AnchorMax());
    to->SetAnchoredPosition(from->AnchoredPosition());
    to->SetSizeDelta(from->SizeDelta());
    to->SetPivot(from->Pivot());
    to->SetLocalScale(from->LocalScale());
}

// UIItemsCarousel is not listed because it is abstract; only concrete components can be registered
// here.
void RegisterKit() {
    using Engine::Types;
    Types::Component<UILoading>("UILoading");
    Types::Component<ReplaceSpriteHighlighter>("ReplaceSpriteHighlighter");
    Types::Component<ToggleActiveHighlighter>("ToggleActiveHighlighter");
    Types::Component<TabButton>("TabButton");
    Types::Component<TabManager>("TabManager");
    Types::Component<ScaleOnClick>("ScaleOnClick");
    Types::Component<UINoAdsLayout>("UINoAdsLayout");
}

}  // namespace Tavimo::Runtime::Clan
