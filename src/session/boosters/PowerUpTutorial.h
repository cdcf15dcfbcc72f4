#pragma once

#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"

#include <optional>
#include <vector>

namespace Engine::UI {
class RectTransform;
}

namespace Tavimo::Runtime {

class DestroyAllStackInTile;
class DestroyAllStackInTileInput;
class SwapStackInBoundingBox;
class SwapStackInTile;
class SwapStackInTileInput;
class TileEntity;
class TutorialCanvas;

/// The first use of a booster, by hand: everything dims but a copy of the booster's button, which a hand points
/// at. A tap on the copy uses the booster for real; the booster's own steps follow, and the tutorial removes itself
/// when the use is done, or when another level begins under it. `T` is the booster's button class.
template <class T>
class PowerUpTutorial : public Engine::Component {
public:
    static constexpr const char* COPY_PREFIX = "Tutorial";

    T* Copy() const { return powerUpCopy.Get(); }

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnClickPowerUp();
    virtual void OnTutorial() = 0;
    /// Takes down what `OnTutorial` set up, once the use is done or left.
    virtual void TakeDown() {}
    /// The hand points at this UI point of the overlay, or hides.
    void PointAt(const Engine::Ref<Engine::UI::RectTransform>& hand, std::optional<Engine::Vector2> point);
    /// Lets the level take input again and goes.
    void Finish();

    /// The one on this object when unset.
    Engine::Ref<TutorialCanvas> tutorialCanvas;
    Engine::Ref<Engine::UI::RectTransform> clickHand;
    Engine::Ref<Engine::Object> bg;

    Engine::Ref<T> powerUp;
    Engine::Ref<T> powerUpCopy;
    Engine::Subscription completion;

private:
    /// The copy's use was left unused (its panel closed): back to the first step, with the level's input free and
    /// the copy waiting under the dim layer for another tap.
    void StepBack();
    void PointAtCopy();
    /// Lowers the level's input blocker that the first tap raised.
    void Release();

    Engine::Subscription levelEnd;
    bool blocking = false;
};

/// The hammer on one prepared stack.
class HammerTutorial : public PowerUpTutorial<DestroyAllStackInTile> {
public:
    void Setup(int index);

protected:
    void OnTutorial() override;
    void TakeDown() override;
    void OnUpdate() override;

private:
    void CompleteTutorial();

    Engine::Ref<TileEntity> target;
    Engine::Ref<DestroyAllStackInTileInput> input;
    bool pointing = false;

    DESCRIBE(HammerTutorial, (), (tutorialCanvas, clickHand, bg))
};

/// The swap from one prepared tile to another, shown by a hand that drags between them until the stack is taken.
class SwapStackTutorial : public PowerUpTutorial<SwapStackInTile> {
public:
    static constexpr float HAND_WAIT_SECONDS = 0.4f;
    static constexpr float HAND_MOVE_SECONDS = 2;

    void SetUp(int firstIndex, int lastIndex);
    void ShowMoveHand();
    void HideMoveHand();

protected:
    void OnTutorial() override;
    void TakeDown() override;

private:
    void CompleteTutorial();

    Engine::Ref<Engine::UI::RectTransform> moveHand;
    Engine::Ref<TileEntity> first;
    Engine::Ref<TileEntity> last;
    Engine::Ref<SwapStackInTileInput> input;
    std::vector<Engine::Subscription> subscriptions;

    DESCRIBE(SwapStackTutorial, (), (tutorialCanvas, clickHand, bg, moveHand))
};

/// The refresh: done with the tap on the copy.
class RefreshTutorial : public PowerUpTutorial<SwapStackInBoundingBox> {
protected:
    void OnTutorial() override;

    DESCRIBE(RefreshTutorial, (), (tutorialCanvas, clickHand, bg))
};

}  // namespace Tavimo::Runtime
