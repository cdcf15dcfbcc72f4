/*
 * Fills a frame with up to two rows of gift views and places it at a given point. Show destroys
 * the previous views, sets up new ones from the preview pool and turns the frame on last. A tap
 * only hides the frame; its views stay until the next Show.
 */
#include "rewards/display/PreviewRewardDisplay.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "rewards/presenters/RewardPool.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr size_t FIRST_ROW = 3;

void Empty(Engine::Transform& row) {
    // Walking from the last child down keeps the remaining indices valid as children go, and an
    // empty row skips the loop.
    for (size_t i = row.GetObject().ChildCount(); i > 0; --i) {
        Engine::Scene::Destroy(row.GetObject().Child(i - 1));
    }
}

}  // namespace

void PreviewRewardDisplay::Show(const std::vector<std::shared_ptr<IGift>>& listed, Engine::Vector3 worldPosition) {
    if (!frameBG || !itemsHoriGroup1 || !itemsHoriGroup2) {
        return;
    }
    // A gift that did not parse is left out, as the reward popup leaves it out.
    std::vector<std::shared_ptr<IGift>> gifts;
    std::copy_if(listed.begin(), listed.end(), std::back_inserter(gifts), [](const auto& gift) { return gift; });
    frameBG->SetPosition(worldPosition);
    Empty(*itemsHoriGroup1);
    Empty(*itemsHoriGroup2);
    itemsHoriGroup1->GetObject().SetActive(true);
    // Four gifts make rows of 3 and 1; every gift past the third goes to the second row, however
    // many there are.
    itemsHoriGroup2->GetObject().SetActive(gifts.size() > FIRST_ROW);
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(frameBG.Get())) {
        rect->SetSizeDelta({WIDTH, gifts.size() > FIRST_ROW ? TWO_ROW_HEIGHT : ONE_ROW_HEIGHT});
    }
    PreviewPresentPool* pool = PreviewPresentPool::Instance();
    // Without a pool the frame still opens, with no new views in its rows.
    for (size_t i = 0; pool && i < gifts.size(); ++i) {
        const IGift& kind = *gifts[i];
        IPresenter& view = pool->Get(typeid(kind));
        view.SetupInfo(gifts[i]);
        view.Present(i < FIRST_ROW ? *itemsHoriGroup1 : *itemsHoriGroup2, {0, 0, 0}, true, 1);
    }
    frameBG->GetObject().SetActive(true);
}

void PreviewRewardDisplay::Hide() {
    if (frameBG) {
        frameBG->GetObject().SetActive(false);
    }
}

void PreviewRewardDisplay::OnPointerClick(const Engine::UI::PointerData& /*pointer*/) {
    Hide();
}
