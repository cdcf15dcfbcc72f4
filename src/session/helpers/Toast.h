#pragma once

#include "engine/records/Json.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "framework/services/MonoService.h"

#include <string>

namespace Tavimo::Runtime {

class DummyToast;

/// Flashes a short message over the screen, as "Not enough coin" or a server's answer.
class IToast {
public:
    using DefaultService = DummyToast;

    virtual ~IToast() = default;
    virtual void DisplayMessage(const std::string& message) = 0;
};

/// Where no toast is on screen: the message goes to the log.
class DummyToast : public IToast {
public:
    void DisplayMessage(const std::string& message) override;
};

/// The toast of a scene: its panel pops in at the start point, travels to the end point, stays a while and fades
/// out. A new message cuts the running one short, which then never reaches its end.
class DefaultToast : public MonoService<IToast>, public IToast {
public:
    void DisplayMessage(const std::string& message) override;

protected:
    void OnStart() override;

private:
    Engine::Ref<Engine::UI::Label> displayText;
    Engine::Ref<Engine::UI::CanvasGroup> messageCanvasGroup;
    Engine::Ref<Engine::Transform> startPoint;
    Engine::Ref<Engine::Transform> endPoint;
    float scaleDuration = 0.2f;
    float moveDuration = 0.3f;
    float delayHide = 1.2f;
    float fadeDuration = 0.3f;

    DESCRIBE(DefaultToast, (),
             (displayText, messageCanvasGroup, startPoint, endPoint, scaleDuration, moveDuration, delayHide,
              fadeDuration))
};

}  // namespace Tavimo::Runtime
