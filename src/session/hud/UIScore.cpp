#include "session/hud/UIScore.h"

#include "board/level/LevelManager.h"
#include "board/pieces/GameSetting.h"
#include "board/tiles/TileEntity.h"
#include "board/view/HexShapeEffect.h"
#include "board/view/ScreenPoint.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "framework/pools/PoolManagerInGame.h"
#include "framework/services/Service.h"
#include "session/hud/StartLevelEvent.h"
#include "session/hud/TargetBar.h"

namespace Tavimo::Runtime {

void UIScore::OnStart() {
    mainCamera = Engine::World::Camera::Main();
    eatSubscription =
        Engine::Signals::Subscribe<StartEatSignal>(*this, [this](const StartEatSignal& signal) { OnStartEat(signal); });
    startSubscription = StartLevelEvent::OnCompleteEvents.Subscribe(*this, [this] { UpdateCacheScoreUI(); });
}

bool UIScore::OnSignal(const LevelSignal&) {
    if (!targetBar) {
        return true;
    }
    const LevelManager* manager = LevelManager::Instance();
    // The board session has set its record from the stored progress or the snapshot before this signal.
    targetBar->SetTargetScore(manager ? manager->TotalHexRequired() : 0);
    targetBar->UpdateMoveCountUI();
    return true;
}

Engine::Vector3 UIScore::TargetPoint() const {
    auto* rect = dynamic_cast<Engine::UI::RectTransform*>(targetEffect.Get());
    if (!rect || !mainCamera) {
        return {0, 0, 0};
    }
    return ScreenPoint::WorldPoint(*rect, *mainCamera);
}

void UIScore::OnStartEat(const StartEatSignal& signal) {
    // The board session has counted the clear already; the bar only shows it.
    if (!targetBar) {
        return;
    }
    TileEntity* tile = signal.tileEntity.Get();
    auto* pool = PoolManagerInGame<HexShapeEffect>::Instance();
    HexShapeEffect* effect = pool ? pool->Get() : nullptr;
    if (!tile || !effect) {
        targetBar->UpdateScoreUI(CLEAR_COUNT_SECONDS);
        return;
    }
    effect->GetObject().SetActive(false);
    const std::string material = Brackwell::Runtime::Service<IGameSetting>::Impl().GetHexMaterial(signal.hexColor);
    effect->SetupShape(*tile, signal.startStackIndex + STACK_LIFT, HexShapeEffect::MaterialColor(material));
    Engine::Ref<HexShapeEffect> flying(effect);
    Engine::Sequence sequence;
    sequence.SetLink(*this);
    sequence.AppendInterval(signal.timeEat * SHOW_SHARE);
    sequence.AppendCallback([flying] {
        if (flying) {
            flying->GetObject().SetActive(true);
        }
    });
    sequence.AppendInterval(signal.timeEat * WAIT_SHARE);
    // The target is read as the flight is built, so a bar that moved since the level began is still found.
    Engine::Ref<UIScore> self(this);
    // The bar counts the clear when the hexagon lands, or when its flight is cut short: the win waits for the bar.
    sequence.AppendCallback([self, flying] {
        if (!self) {
            return;
        }
        if (!flying) {
            if (self->targetBar) {
                self->targetBar->UpdateScoreUI(CLEAR_COUNT_SECONDS);
            }
            return;
        }
        flying->DoEffect(self->TargetPoint()).OnKill([self, flying] {
            if (auto* pool = PoolManagerInGame<HexShapeEffect>::Instance(); pool && flying) {
                pool->Release(*flying);
            }
            if (UIScore* live = self.Get()) {
                live->StartRoutine(live->PlayFX());
                if (live->targetBar) {
                    live->targetBar->UpdateScoreUI(CLEAR_COUNT_SECONDS);
                }
            }
        });
    });
}

void UIScore::UpdateCacheScoreUI() {
    StartRoutine(PlayFX());
    if (targetBar) {
        targetBar->UpdateScoreUI(START_COUNT_SECONDS);
    }
}

Engine::Routine UIScore::PlayFX() {
    if (landingEffect.empty() || !targetEffect) {
        co_return;
    }
    Engine::Object& effect = Engine::Templates::Instantiate(landingEffect, &targetEffect->GetObject());
    Engine::Scene::Destroy(effect, FX_SECONDS);
    co_await Engine::Seconds(FX_SECONDS);
}

}  // namespace Tavimo::Runtime
