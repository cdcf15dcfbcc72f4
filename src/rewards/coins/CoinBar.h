#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"

namespace Engine::UI {
class Label;
}

/// A coin counter: shows the balance when enabled, then whatever `CoinManager::onCoinChange` says, which during a
/// reward flight climbs coin by coin towards the stored balance.
class CoinBar : public Engine::Component {
public:
    void UpdateCoinBar(int value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::Label> amountText;

    DESCRIBE(CoinBar, (), (amountText))
};
