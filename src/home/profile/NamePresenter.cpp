/*
 * Lays name presenters into their containers, sizes the text and the shine, and supplies their
 * pool. SetName on a presenter fits the text first, then places the object; a shiny presenter sets
 * its band width last.
 */
#include "home/profile/NamePresenter.h"

#include "engine/records/Types.h"
#include "engine/ui/Effects.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Tavimo::Runtime::UI::ProfilePresent {
namespace {

constexpr std::string_view NAME_POOL_TEMPLATE = "name-profile-pool";

}  // namespace

void PlaceInto(Engine::Object& presenter, Engine::UI::RectTransform& parent, float scale) {
    // The parent comes first, because the local values set below are measured against it.
    presenter.SetParent(&parent.GetObject(), true);
    Engine::Transform& transform = presenter.GetTransform();
    // Stretched over the parent, so that it stays its size when a layout sizes the parent afterwards.
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&transform)) {
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta({0, 0});
    }
    transform.SetLocalScale({scale, scale, scale});
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalRotation({1, 0, 0, 0});
    presenter.SetActive(true);
}

void FitName(Engine::UI::Label& label, const std::string& name, int maxSize, int minSize) {
    // std::clamp needs a low bound not above the high one, so bounds in the wrong order collapse
    // to the maximum: minSize 30 with maxSize 20 gives 20 for both.
    const auto low = static_cast<float>(std::min(minSize, maxSize));
    const auto high = static_cast<float>(maxSize);
    label.SetText(name);
    label.SetFontSize(std::clamp(label.FontSize(), low, high));
    label.SetAutoSize(low, high);
}

// Scales the band in proportion to the size: 0.18 at a default size of 45 becomes 0.36 for a
// maxSize of 90. A default size of zero or less cannot be divided by, so the width then stays as
// given.
float ShineWidthFor(float defaultShinyWidth, int maxSize, float defaultMaxSize) {
    return defaultMaxSize > 0 ? defaultShinyWidth * static_cast<float>(maxSize) / defaultMaxSize : defaultShinyWidth;
}

INamePool* NormalNamePoolStrategy::Pool() const {
    return KeptPool<NameProfilePool>(NAME_POOL_TEMPLATE);
}

void RegisterNamePresenters() {
    using Engine::Types;
    Types::Component<NormalNamePresenter>("NormalNamePresenter");
    Types::Component<GoldenNamePresenter>("GoldenNamePresenter");
    Types::Component<NameProfilePool>("NameProfilePool", NameProfilePool::EXECUTION_ORDER);
    Types::Record<NormalNamePoolStrategy>("Tavimo.Runtime.UI.ProfilePresent.NormalNamePoolStrategy");
    RewardAttribute<NamePresenterAttribute>::Set<NormalNameData, NormalNamePresenter>();
    RewardAttribute<NamePresenterAttribute>::Set<GoldenNameData, GoldenNamePresenter>();
}

}  // namespace Tavimo::Runtime::UI::ProfilePresent
