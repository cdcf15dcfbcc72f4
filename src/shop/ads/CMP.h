#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"

namespace Brackwell::Runtime {

/// Starts the ads when its scene starts: first the consent form, then, once the player has answered (whatever the
/// answer), every `IAd` on its object; at the form's tracking-prompt step, attribution. It is the one starter of
/// the consent flow.
class CMP : public Engine::Component {
protected:
    void OnStart() override;

private:
    void InitializeAds();

    DESCRIBE(CMP, (Engine::Component), ())
};

}  // namespace Brackwell::Runtime
