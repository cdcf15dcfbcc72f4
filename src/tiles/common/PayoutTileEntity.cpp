/*
 * Turns each strike into one of two payouts, coins or a goal signal, by a random draw in Impact.
 * PayCoins credits the shop at once, and the token's flight only shows the coins arriving; the
 * shop is told when it ends. PopAndFly builds that flight and also serves the goal tokens, with
 * their own prefab and hover time.
 */
#include "tiles/common/PayoutTileEntity.h"

#include "board/tiles/ITileShop.h"
#include "board/view/RequirementVisuals.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "framework/effects/VFXHelper.h"
#include "framework/services/Service.h"
#include "tiles/common/TileEffects.h"

#include <fmt/format.h>

namespace Tavimo::Runtime {

std::string PayoutTile::Problem() const {
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    if (!(coinRate >= 0 && coinRate <= 1)) {
        return fmt::format("coinRate {} is outside 0..1", coinRate);
    }
    return {};
}

Engine::Sequence PopAndFly(TileEntity& tile, const std::string& tokenPrefab, float hover, Engine::Vector3 target) {
    Engine::Sequence sequence;
    // An empty sequence is still a usable result: PayCoins appends its landing callback to it even
    // when there is no token to fly.
    if (tokenPrefab.empty()) {
        return sequence;
    }
    Engine::Object& token = Engine::Templates::Instantiate(tokenPrefab, &tile.GetObject());
    Engine::Transform& moving = token.GetTransform();
    moving.SetLocalPosition({0, PayoutTileEntity::POP_FROM, 0});
    Engine::Ref<Engine::Object> held(&token);
    // Linked to the token and not to the tile, because the token leaves the tile after hovering.
    sequence.SetLink(token);
    sequence.Append(Engine::Tweens::LocalMoveY(moving, PayoutTileEntity::POP_TO, PayoutTileEntity::POP_SECONDS)
                        .SetEase(Engine::Ease::OutBack));
    sequence.AppendInterval(hover);
    sequence.AppendCallback([held] {
        if (held) {
            held->SetParent(nullptr, true);
        }
    });
    sequence.Append(VFXHelper::DoMoveNicePath(moving, target));
    sequence.AppendCallback([held] {
        if (held) {
            Engine::Scene::Destroy(*held);
        }
    });
    return sequence;
}

Engine::Tween PayoutTileEntity::Impact(HexColor) {
    TileEffects::BurstOn(impactVfxPrefab, *this, BURST_SECONDS);
    // A CoinRate of 0.25 pays coins on about one strike in four and sends the goal signal on the
    // others.
    if (Engine::Random::Value() <= CoinRate) {
        PayCoins();
        impactCoinSfx.Play();
    } else {
        SendGoalSignal();
        impactGemSfx.Play();
    }
    return Engine::Sequence();
}

void PayoutTileEntity::PayCoins() {
    // The + 1 brings coinMax itself into the draw: the defaults pay 10 to 20.
    const int amount = Engine::Random::Range(coinMin, coinMax + 1);
    auto& shop = Brackwell::Runtime::Service<ITileShop>::Impl();
    shop.Give(amount, CoinReason());
    Engine::Transform* counter = shop.CoinCounter();
    // Without a counter the token ends at the tile's own position and nothing blinks, but
    // CoinsLanded is still called.
    const Engine::Vector3 target = counter ? RequirementViews::WorldPointOf(*counter) : GetTransform().Position();
    Engine::Ref<Engine::Transform> shown(counter);
    PopAndFly(*this, coinPrefab, delay, target).AppendCallback([shown] {
        if (shown) {
            BlinkImpactEffect(*shown, 1);
        }
        Brackwell::Runtime::Service<ITileShop>::Impl().CoinsLanded();
    });
}

}  // namespace Tavimo::Runtime
