/*
 * Puts a frame's picture on a presenter and places it, supplies the pool the presenters come from,
 * and binds frame styles to presenter types. A presenter's SetImage ends in ShowFrame, which
 * leaves the layout to PlaceInto when there is a parent.
 */
#include "home/profile/FramePresenter.h"

#include "engine/records/Types.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Tavimo::Runtime::UI::ProfilePresent {
namespace {

constexpr std::string_view FRAME_POOL_TEMPLATE = "frame-profile-pool";

}  // namespace

void ShowFrame(Engine::UI::Image* frame, Engine::Object& presenter, const std::string& sprite,
               Engine::UI::RectTransform* parent, float scale) {
    if (frame) {
        frame->SetSprite(sprite);
    }
    if (parent) {
        PlaceInto(presenter, *parent, scale);
        return;
    }
    // With no parent given the object stays where it hangs: scale and position are reset, while
    // anchors and rotation keep their values.
    presenter.GetTransform().SetLocalScale({scale, scale, scale});
    presenter.GetTransform().SetLocalPosition({0, 0, 0});
    presenter.SetActive(true);
}

IFramePool* NormalFramePoolStrategy::Pool() const {
    return KeptPool<FrameProfilePool>(FRAME_POOL_TEMPLATE);
}

void RegisterFramePresenters() {
    using Engine::Types;
    Types::Component<NormalFramePresenter>("NormalFramePresenter");
    Types::Component<ShinyFramePresenter>("ShinyFramePresenter");
    Types::Component<RainbowFramePresenter>("RainbowFramePresenter");
    Types::Component<HalloweenFramePresenter>("HalloweenFramePresenter");
    Types::Component<FrameProfilePool>("FrameProfilePool", FrameProfilePool::EXECUTION_ORDER);
    Types::Record<NormalFramePoolStrategy>("Tavimo.Runtime.UI.ProfilePresent.NormalFramePoolStrategy");
    // The table goes by the type of the style data, so a new style needs a row here as well as its
    // component above.
    RewardAttribute<FramePresenterAttribute>::Set<NormalFrameData, NormalFramePresenter>();
    RewardAttribute<FramePresenterAttribute>::Set<ShinyFrameData, ShinyFramePresenter>();
    RewardAttribute<FramePresenterAttribute>::Set<RainbowFrameData, RainbowFramePresenter>();
    RewardAttribute<FramePresenterAttribute>::Set<HalloweenFrameData, HalloweenFramePresenter>();
}

}  // namespace Tavimo::Runtime::UI::ProfilePresent
