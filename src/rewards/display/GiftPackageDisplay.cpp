/*
 * Shows gifts as pooled views, reveals them over time and hands them on when claimed. Setup or
 * ShowCityCompleted fills rewardPresenters and shownViews; enabling starts the Reveal routine,
 * which runs title, description and gifts and ends in ShowClaim. Claim can cut that short, then
 * gives the views to the effect layer, empties both lists and hides the popup. OnClaimReward is
 * raised at the end of that chain, after the popup has hidden.
 */
#include "rewards/display/GiftPackageDisplay.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Label.h"
#include "framework/popups/PopUp.h"
#include "rewards/display/ArrangeStrategy.h"
#include "rewards/effects/PresentUtility.h"
#include "rewards/effects/RewardEffectLayer.h"
#include "rewards/presenters/RewardPool.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {

using Tavimo::Runtime::Presenter::PresentUtility;
using Tavimo::Runtime::Presenter::RewardEffectLayer;

constexpr float MAX_ARC_DEGREES = 60;
constexpr int PER_ROW = 3;
constexpr int ROWS_BEFORE_LOWERING = 6;
constexpr float LOWERING_SHARE = 0.15f;
constexpr float START_DELAY = 0.42f;
// The TITLE and DESCRIPTION values are multiples of timeShowTitle, so at 1.3 the title wait is
// 1.82 seconds; LETTER_GAP is a share of one letter's time.
constexpr float TITLE_WAIT = 1.4f;
constexpr float DESCRIPTION_WAIT = 0.8f;
constexpr float DESCRIPTION_SETTLE = 1.3f;
constexpr float LETTER_GAP = 0.8f;
constexpr float GIFT_SHOW_SECONDS = 0.22f;
constexpr float GIFT_GAP_SECONDS = 0.18f;
constexpr float HINT_SHOW_SECONDS = 0.3f;
constexpr float FLIGHT_INTERVAL = 0.12f;

bool Blank(const std::string& text) {
    // Empty text counts as blank. The unsigned char keeps std::isspace defined for bytes above
    // 127.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

float GiftScale(size_t count) {
    if (count == 1) {
        return 1.3f;
    }
    if (count == 2) {
        return 1.1f;
    }
    return count >= 6 ? 0.8f : 1.0f;
}

void SetShown(const Engine::Ref<Engine::Transform>& transform, bool shown) {
    if (transform) {
        transform->GetObject().SetActive(shown);
    }
}

}  // namespace

bool GiftPackageDisplay::Clicked() {
    if (clickTime < 0) {
        return false;
    }
    // The frame test covers a slow next frame: if it comes 0.1 seconds later the time test already
    // fails, yet the click still counts.
    return Engine::Time::Frame() <= clickFrame + 1 || Engine::Time::UnscaledElapsed() < clickTime + CLICKED_SECONDS;
}

void GiftPackageDisplay::Setup(std::vector<std::shared_ptr<IGift>> gifts) {
    SetupWithTitle(std::move(gifts), false);
}

void GiftPackageDisplay::ShowCityCompleted(const std::string& cityName, std::vector<std::shared_ptr<IGift>> gifts) {
    if (lblCityName) {
        lblCityName->SetText(cityName);
    }
    SetupWithTitle(std::move(gifts), true);
}

void GiftPackageDisplay::SetupWithTitle(std::vector<std::shared_ptr<IGift>> gifts, bool cityCompleted) {
    giftList = std::move(gifts);
    if (mainTitle) {
        mainTitle->SetActive(!cityCompleted);
    }
    if (buildingCompletedTitle) {
        buildingCompletedTitle->SetActive(cityCompleted);
    }
    SetupVisual();
}

void GiftPackageDisplay::SetRewardDescription(const std::string& text) {
    if (descriptionText) {
        descriptionText->SetText(text);
    }
}

void GiftPackageDisplay::ReleaseShown() {
    // Views of a showing that was never claimed would otherwise stay under the group.
    for (size_t i = 0; i < shownViews.size(); ++i) {
        // The two lists run in step, so index i means the same view in both. The Ref tells whether
        // the view still exists before the raw pointer is used, and a view moved to another parent
        // is not released here.
        if (shownViews[i] && itemsGroup && shownViews[i]->GetObject().Parent() == &itemsGroup->GetObject()) {
            rewardPresenters[i]->Release();
        }
    }
    shownViews.clear();
    rewardPresenters.clear();
}

void GiftPackageDisplay::SetupVisual() {
    ReleaseShown();
    if (!itemsGroup) {
        return;
    }
    if (!groupPlaced) {
        // The starting place is stored once; measuring from the current place would lower the
        // group further with each large showing.
        groupPosition = itemsGroup->LocalPosition();
        groupPlaced = true;
    }
    std::vector<std::shared_ptr<IGift>> shown;
    std::copy_if(giftList.begin(), giftList.end(), std::back_inserter(shown), [](const auto& gift) { return gift; });
    const int count = static_cast<int>(shown.size());
    const auto points = ArrangeStrategy::GetRadiusArrange(count, radius, deltaPos, MAX_ARC_DEGREES, PER_ROW);
    Engine::Vector3 place = groupPosition;
    if (count > ROWS_BEFORE_LOWERING) {
        // At deltaPos 350, 7 or 8 gifts lower the group by 52.5 and 9 to 11 by 105.
        place.y -= deltaPos * LOWERING_SHARE * static_cast<float>((count - ROWS_BEFORE_LOWERING) / PER_ROW + 1);
    }
    itemsGroup->SetLocalPosition(place);
    PresentPool* pool = PresentPool::Instance();
    if (!pool) {
        throw std::logic_error("the reward popup needs a PresentPool in the scene");
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        const IGift& kind = *shown[i];
        // typeid on the reference gives the gift's actual class rather than IGift, and the pool is
        // asked for a view by that class.
        IPresenter& view = pool->Get(typeid(kind));
        rewardPresenters.push_back(&view);
        shownViews.emplace_back(dynamic_cast<Engine::Component*>(&view));
        view.SetupInfo(shown[i]);
        view.Present(*itemsGroup, {points[i].x, points[i].y, 0}, false, 1);
    }
}

void GiftPackageDisplay::OnEnable() {
    revealed = false;
    claiming = false;
    StopRoutines();
    StartRoutine(Reveal());
}

void GiftPackageDisplay::OnDisable() {
    SetRewardDescription("");
    SetShown(description, false);
}

void GiftPackageDisplay::OnDestroy() {
    // The notice is static and outlives the popup, so subscriptions made in its name are dropped
    // here.
    OnClaimReward.Unsubscribe(*this);
}

Engine::Routine GiftPackageDisplay::Reveal() {
    for (const auto& letter : titleChars) {
        SetShown(letter, false);
    }
    SetShown(closeTextTransform, false);
    if (claimBut) {
        claimBut->SetActive(false);
    }
    co_await Engine::Seconds(START_DELAY);
    // Started, not awaited, so the title plays while this routine waits a fixed time. With 10
    // letters each step lasts 0.13 seconds, and the last letter settles after about 1.2 of the
    // 1.82 seconds.
    StartRoutine(RevealTitle());
    co_await Engine::Seconds(timeShowTitle * TITLE_WAIT);
    if (!descriptionText || Blank(descriptionText->GetText())) {
        SetShown(description, false);
    } else if (description) {
        description->GetObject().SetActive(true);
        description->SetLocalScale({0, 0, 0});
        Engine::Sequence grow;
        grow.SetTarget(*description);
        grow.Append(Engine::Tweens::Scale(*description, zoomScaleTitle, timeShowTitle).SetEase(Engine::Ease::Linear));
        grow.Append(
            Engine::Tweens::Scale(*description, 1, timeShowTitle * DESCRIPTION_SETTLE).SetEase(Engine::Ease::InBack));
        // The growth takes 2.3 times timeShowTitle but only 0.8 is waited, so the gifts start to
        // appear while the description is still moving.
        co_await Engine::Seconds(timeShowTitle * DESCRIPTION_WAIT);
    }
    co_await RevealGifts();
}

Engine::Routine GiftPackageDisplay::RevealTitle() {
    if (titleChars.empty()) {
        co_return;
    }
    const float each = timeShowTitle / static_cast<float>(titleChars.size());
    for (const auto& letter : titleChars) {
        if (!letter) {
            continue;
        }
        letter->GetObject().SetActive(true);
        letter->SetLocalScale({0, 0, 0});
        Engine::Sequence pop;
        pop.SetTarget(*letter);
        pop.Append(Engine::Tweens::Scale(*letter, zoomScaleTitle, each).SetEase(Engine::Ease::Linear));
        pop.Append(Engine::Tweens::Scale(*letter, 1, each).SetEase(Engine::Ease::InBack));
        co_await Engine::Seconds(LETTER_GAP * each);
    }
}

Engine::Routine GiftPackageDisplay::RevealGifts() {
    const float scale = GiftScale(rewardPresenters.size());
    for (IPresenter* view : rewardPresenters) {
        PresentUtility::Show(*view, GIFT_SHOW_SECONDS, scale);
        co_await Engine::Seconds(GIFT_GAP_SECONDS);
    }
    ShowClaim();
}

void GiftPackageDisplay::ShowClaim() {
    if (closeTextTransform) {
        PresentUtility::Show(*closeTextTransform, HINT_SHOW_SECONDS, 1, Engine::Ease::OutBack);
    }
    if (claimBut) {
        claimBut->SetActive(true);
    }
    revealed = true;
}

void GiftPackageDisplay::Claim() {
    // The flag stays set until the popup is enabled again, so a double tap gives one flight and
    // one notice.
    if (claiming) {
        return;
    }
    claiming = true;
    if (!revealed) {
        // The routines stop before the end state is set, as a reveal still running would go on
        // changing letters and gifts. Tweens are killed below for the same reason.
        StopRoutines();
        for (const auto& letter : titleChars) {
            if (letter) {
                Engine::Tweens::Kill(*letter);
                letter->GetObject().SetActive(true);
                letter->SetLocalScale({1, 1, 1});
            }
        }
        const float scale = GiftScale(rewardPresenters.size());
        for (IPresenter* view : rewardPresenters) {
            Engine::Tweens::Kill(view->Transform());
            view->Transform().GetObject().SetActive(true);
            view->Transform().SetLocalScale({scale, scale, scale});
        }
        ShowClaim();
    }
    clickFrame = Engine::Time::Frame();
    clickTime = Engine::Time::UnscaledElapsed();

    RewardEffectLayer* layer = RewardEffectLayer::Instance();
    // The callback needs its own copy, because the members are emptied below so that a later
    // ReleaseShown does not touch views in flight.
    const std::vector<IPresenter*> flying = rewardPresenters;
    if (layer) {
        layer->MoveToLayer(flying);
    }
    rewardPresenters.clear();
    shownViews.clear();
    Engine::Ref<RewardEffectLayer> kept(layer);
    // The callback holds no pointer to the popup, and OnClaimReward is static, so neither needs
    // the popup to exist by then. With no layer the views are released without a flight and the
    // notice follows at once.
    Brackwell::Runtime::PopUp::Hide(GetObject()).OnComplete([kept, flying] {
        if (!kept) {
            for (IPresenter* view : flying) {
                view->Release();
            }
            OnClaimReward();
            return;
        }
        kept->ShowEffectPresenters(FLIGHT_INTERVAL).OnComplete([] { OnClaimReward(); });
    });
}
