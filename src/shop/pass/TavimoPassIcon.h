#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/EventSystem.h"
#include "home/navigator/PackIconList.h"
#include "rewards/time/MonoCountdown.h"
#include "shop/pass/TavimoPassData.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

namespace Tavimo::Runtime {

/// A tier as the home icon walks it.
struct ItemPassExtendData {
    std::shared_ptr<const Iap::ItemPassData> ItemPassData;
    int StartExp = 0;
    int TargetExp = 0;
    int Index = 0;
};

/// The pass's icon on the home screen, from level 21: it fills towards the next tier, replaying the experience
/// earned since it last showed it, and its badge counts the tiers reached that the pass screen has not shown yet. A
/// tap ends the replay at once, hides the badge and opens the popup it names.
class TavimoPassIcon : public Engine::Component, public Engine::UI::IPointerClick, public IButtonAvailable {
public:
    Engine::Transform& Transform() override { return GetTransform(); }
    void CheckAvailable(std::function<void()> onAvailable, std::function<void()> onUnavailable) override;
    bool Available() const override;
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnExpireTime();
    void FetchData();
    void SetupVisual();
    void SetupStartVisual();
    void SetupTag(int index);
    void IncreaseProgress();
    Engine::Sequence IncreaseSingleTask(const ItemPassExtendData& tier, int value, int target, float duration,
                                        float& wait);
    void SetFill(float amount);

    Engine::Ref<TimeUtility::MonoCountdown> monoCountdown;
    Engine::Ref<Engine::UI::Image> fill;
    Engine::Ref<Engine::Object> tagObject;
    Engine::Ref<Engine::UI::Label> countNew;
    Engine::Ref<Engine::Transform> blinkContainer;
    float durationSingleTask = 0.35f;
    float waitTime = 0.12f;
    /// The popup class a tap opens, as `PopUpKinds` names it.
    std::string openPopUp;

    std::vector<ItemPassExtendData> cellData;
    int recentExpInIcon = 0;
    int recentExp = 0;
    int targetExp = 0;
    int recentIndexInIcon = 0;
    int recentIndex = 0;

    DESCRIBE(TavimoPassIcon, (),
             (monoCountdown, fill, tagObject, countNew, blinkContainer, durationSingleTask, waitTime, openPopUp))
};

void RegisterPassIcon();

}  // namespace Tavimo::Runtime
