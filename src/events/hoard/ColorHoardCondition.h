#pragma once

#include "engine/scene/Component.h"
#include "session/confirm/DisplayConditions.h"

namespace Tavimo::Runtime::Event::ColorHoard {
class ColorHoardHomeHexIcon;
}

namespace Tavimo::Runtime {

/// The colour hoard is at stake: its progress has been heard of in this run, so the pieces of a level given up count
/// for nothing.
class ColorHoardCondition : public IDisplayCondition {
public:
    bool IsValid() const override;

    DESCRIBE(ColorHoardCondition, (), ())
};

/// The colour hoard's retry card: its hex shows the colour of the stage in play each time the card comes up.
class ColorHoardConfirmRetryContent : public Engine::Component {
protected:
    void OnEnable() override;

private:
    Engine::Ref<Event::ColorHoard::ColorHoardHomeHexIcon> icon;

    DESCRIBE(ColorHoardConfirmRetryContent, (), (icon))
};

}  // namespace Tavimo::Runtime
